#pragma once

#include "Meta/Offers/OfferId.h"
#include "packages/windows/Common/BaseWindowModel.h"
#include "platform/di/Args.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Meta::Shop::Configs {
class PackCatalog;
}

namespace Meta::Offers::Services {
class IOffer;
class IOfferService;
class OfferProvider;
}  // namespace Meta::Offers::Services

namespace Meta::Offers::Models {

/// The start bundles as the offer popup reads them.
class OfferWindowModel : public Windows::Common::BaseWindowModel {
public:
    using Inject = di::Args<std::shared_ptr<Services::IOfferService>, std::shared_ptr<Services::OfferProvider>,
                            std::shared_ptr<Shop::Configs::PackCatalog>>;
    OfferWindowModel(std::shared_ptr<Services::IOfferService> offerService,
                     std::shared_ptr<Services::OfferProvider> offerProvider,
                     std::shared_ptr<Shop::Configs::PackCatalog> packCatalog);

    int32_t GetDurationTime(OfferId id) const;
    std::string GetProductId(OfferId id) const;
    std::string GetBundleName(OfferId id) const;
    std::shared_ptr<Services::IOffer> GetBundleOffer(OfferId id) const;
    /// The amount of the first hard-currency line of the offer's pack; -1 when it has none.
    int32_t GetGemsCount(OfferId id) const;

private:
    std::shared_ptr<Services::IOfferService> _offerService;
    std::shared_ptr<Services::OfferProvider> _offerProvider;
    std::shared_ptr<Shop::Configs::PackCatalog> _packCatalog;
};

}  // namespace Meta::Offers::Models
