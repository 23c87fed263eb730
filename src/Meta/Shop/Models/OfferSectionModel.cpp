/*
 * Answers the shop's offer questions by looking each id up in the offer service, and turns the
 * bus's obtained-offer signal into the model's own event. Offers are not cached here, so a redraw
 * after the event reads the service's current answer. The subscription made in the constructor is
 * held until Dispose.
 */
#include "Meta/Shop/Models/OfferSectionModel.h"

#include "Meta/Offers/Services/IOffer.h"
#include "Meta/Offers/Services/IOfferService.h"
#include "Meta/Offers/Signals/OfferObtainedSignal.h"
#include "platform/di/SignalBus.h"

#include <stdexcept>
#include <utility>

namespace Meta::Shop::Models {

OfferSectionModel::OfferSectionModel(std::shared_ptr<Offers::Services::IOfferService> offerService,
                                     std::shared_ptr<di::SignalBus> signalBus)
    : _offerService(std::move(offerService)), _signalBus(std::move(signalBus)) {
    // Tested before the bus is used below, and on the members, because the parameters were already
    // moved from.
    if (!_offerService || !_signalBus) throw std::invalid_argument("OfferSectionModel needs the offers and signals");
    _obtained = _signalBus->Subscribe<Offers::Signals::OfferObtainedSignal>(
        [this](const Offers::Signals::OfferObtainedSignal&) { _onOfferUpdate.Raise(); });
}

bool OfferSectionModel::CanShowOffer(Offers::OfferId id) const {
    const auto offer = GetOffer(id);
    return offer && offer->IsCanDisplay();
}

std::shared_ptr<Offers::Services::IOffer> OfferSectionModel::GetOffer(Offers::OfferId id) const {
    return _offerService->GetOffer(id);
}

Offers::View::OfferBaseView* OfferSectionModel::CreateView(Offers::OfferId id) const {
    const auto offer = GetOffer(id);
    return offer ? offer->CreateView() : nullptr;
}

void OfferSectionModel::Dispose() {
    // The handler captures a raw this, so it has to go when the model is disposed.
    _obtained.Reset();
    BaseWindowModel::Dispose();
}

}  // namespace Meta::Shop::Models
