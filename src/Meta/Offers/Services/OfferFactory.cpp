/*
 * Builds the offers through the container, after fetching each one's config by offer id and
 * checking that it is of the kind the offer needs.
 */
#include "Meta/Offers/Services/OfferFactory.h"

#include "Meta/Offers/Configs/BundleConfig.h"
#include "Meta/Offers/Configs/NoAdsConfig.h"
#include "Meta/Offers/Configs/OfferConfigs.h"
#include "Meta/Offers/Services/BundleOffer.h"
#include "Meta/Offers/Services/NoAdsOffer.h"
#include "platform/di/Container.h"
// What the container builds the offers from.
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Offers/Services/OfferProvider.h"
#include "Meta/Offers/Services/TemporaryProductService.h"
#include "Meta/Shop/Commands/AddNoAdsCommand.h"
#include "Meta/Shop/Configs/PackCatalog.h"
#include "Meta/Shop/Purchases/IPurchaseService.h"
#include "Meta/Shop/Services/TessarkContentProcessor.h"
#include "platform/di/SignalBus.h"

#include <stdexcept>

namespace Meta::Offers::Services {
namespace {

template <class TConfig>
std::shared_ptr<TConfig> ConfigOf(const Configs::OfferConfigs& configs, OfferId id, const char* kind) {
    // The cast gives null for a null config as well as for one of another type, so both reach the
    // throw below.
    auto config = std::dynamic_pointer_cast<TConfig>(configs.GetOfferBaseConfig(id));
    if (!config)
        throw std::runtime_error("The config of offer " + std::to_string(static_cast<int32_t>(id)) + " is not a " +
                                 kind + " config");
    return config;
}

}  // namespace

// The three configs are fetched and checked before the first offer is made, so a wrong one throws
// with no offer built.
std::vector<std::shared_ptr<IOffer>> OfferFactory::Create() {
    const auto configs = _container.Resolve<Configs::OfferConfigs>();
    auto noAds = ConfigOf<Configs::NoAdsConfig>(*configs, OfferId::NoAds, "no-ads");
    auto first = ConfigOf<Configs::BundleConfig>(*configs, OfferId::StartBundle, "bundle");
    auto second = ConfigOf<Configs::BundleConfig>(*configs, OfferId::StartBundle1, "bundle");
    // Each config is passed in by hand: both bundles share one class and one config type, so the
    // type alone could not tell the container which config belongs to which.
    return {_container.Instantiate<NoAdsOffer>(noAds), _container.Instantiate<BundleOffer>(first),
            _container.Instantiate<BundleOffer>(second)};
}

}  // namespace Meta::Offers::Services
