/*
 * Holds the offers from Initialize, which creates and starts them in the factory's order, to
 * Dispose, which ends them and lets them go; outside that span GetOffer finds nothing.
 */
#include "Meta/Offers/Services/OfferService.h"

#include "Meta/Offers/Services/IOffer.h"
#include "Meta/Offers/Services/OfferFactory.h"

#include <stdexcept>
#include <utility>

namespace Meta::Offers::Services {

OfferService::OfferService(std::shared_ptr<OfferFactory> offerFactory) : _offerFactory(std::move(offerFactory)) {
    if (!_offerFactory) throw std::invalid_argument("OfferService needs the offer factory");
}

void OfferService::Initialize() {
    _offers = _offerFactory->Create();
    for (const auto& offer : _offers) {
        offer->Initialize();
        // The first offer of an id keeps its place in the map.
        _offerByIds.try_emplace(offer->GetOfferId(), offer);
    }
}

void OfferService::Dispose() {
    // Walks the list and not the map, so an offer left out of the map is disposed too.
    for (const auto& offer : _offers) offer->Dispose();
    _offers.clear();
    _offerByIds.clear();
}

std::shared_ptr<IOffer> OfferService::GetOffer(OfferId id) const {
    const auto it = _offerByIds.find(id);
    return it == _offerByIds.end() ? nullptr : it->second;
}

}  // namespace Meta::Offers::Services
