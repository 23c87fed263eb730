/*
 * Answers the offer popup's questions about a bundle by passing them on to the provider, the offer
 * service or the pack catalogue. The gem count is the one value worked out here: the id gives a
 * product id, that gives a pack, and the pack is searched for hard currency.
 */
#include "Meta/Offers/Models/OfferWindowModel.h"

#include "Meta/Offers/Services/IOffer.h"
#include "Meta/Offers/Services/IOfferService.h"
#include "Meta/Offers/Services/OfferProvider.h"
#include "Meta/Shop/Configs/ContentId.h"
#include "Meta/Shop/Configs/PackCatalog.h"

#include <stdexcept>
#include <utility>

namespace Meta::Offers::Models {

OfferWindowModel::OfferWindowModel(std::shared_ptr<Services::IOfferService> offerService,
                                   std::shared_ptr<Services::OfferProvider> offerProvider,
                                   std::shared_ptr<Shop::Configs::PackCatalog> packCatalog)
    : _offerService(std::move(offerService)), _offerProvider(std::move(offerProvider)),
      _packCatalog(std::move(packCatalog)) {
    // Tested once here, since the getters use the pointers without a check of their own.
    if (!_offerService || !_offerProvider || !_packCatalog)
        throw std::invalid_argument("OfferWindowModel needs the offers and the pack catalogue");
}

int32_t OfferWindowModel::GetDurationTime(OfferId id) const { return _offerProvider->GetDurationTime(id); }
std::string OfferWindowModel::GetProductId(OfferId id) const { return _offerProvider->GetProductId(id); }
std::string OfferWindowModel::GetBundleName(OfferId id) const { return _offerProvider->GetBundleName(id); }

std::shared_ptr<Services::IOffer> OfferWindowModel::GetBundleOffer(OfferId id) const {
    return _offerService->GetOffer(id);
}

// With hard-currency lines of 50 and then 20 the result is 50. A pack missing from the catalogue
// gives -1 as well.
int32_t OfferWindowModel::GetGemsCount(OfferId id) const {
    const auto pack = _packCatalog->GetPackage(GetProductId(id));
    if (pack)
        for (const auto& line : pack->content)
            if (line.type == Shop::Configs::ContentId::HARD_CURRENCY) return line.amount;
    return -1;
}

}  // namespace Meta::Offers::Models
