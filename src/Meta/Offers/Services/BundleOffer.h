/*
 * Declares a start bundle as an offer that joins a purchase to a countdown. The base template
 * holds the config, the profile and the cards, and the overrides here add the countdown wherever
 * cards are filled, cleared or hidden. A card press reaches Obtain with the configured pack key,
 * and Grant follows once the purchase has succeeded.
 */
#pragma once

#include "Meta/Offers/Configs/BundleConfig.h"
#include "Meta/Offers/Services/OfferBase.h"
#include "Meta/Offers/View/BundleView.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"

#include <memory>
#include <string>

namespace di {
class SignalBus;
}
namespace Meta::Shop::Configs {
class PackCatalog;
}
namespace Meta::Shop::Purchases {
class IPurchaseService;
}
namespace Meta::Shop::Services {
class TessarkContentProcessor;
}

namespace Meta::Offers::Services {

class OfferProvider;
class TemporaryProductService;

/// A start bundle: shown while the bundle offers are started, neither bundle is obtained
/// and its countdown runs; obtaining it grants its pack and withdraws both bundles.
class BundleOffer final : public OfferBase<Configs::BundleConfig, View::BundleView> {
public:
    using Inject =
        di::Args<std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>, std::shared_ptr<OfferFactory>,
                 std::shared_ptr<Configs::BundleConfig>, std::shared_ptr<TemporaryProductService>,
                 std::shared_ptr<Shop::Configs::PackCatalog>, std::shared_ptr<di::SignalBus>,
                 std::shared_ptr<OfferProvider>, std::shared_ptr<Shop::Services::TessarkContentProcessor>,
                 std::shared_ptr<Shop::Purchases::IPurchaseService>>;
    BundleOffer(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> userProfile,
                std::shared_ptr<OfferFactory> offerFactory, std::shared_ptr<Configs::BundleConfig> config,
                std::shared_ptr<TemporaryProductService> temporaryProductService,
                std::shared_ptr<Shop::Configs::PackCatalog> packCatalog, std::shared_ptr<di::SignalBus> signalBus,
                std::shared_ptr<OfferProvider> offerProvider,
                std::shared_ptr<Shop::Services::TessarkContentProcessor> contentProcessor,
                std::shared_ptr<Shop::Purchases::IPurchaseService> purchases);

    void Initialize() override;
    void Dispose() override;
    /// A card taken down also leaves the countdowns, which would otherwise tell a destroyed view.
    void ClearView(View::OfferBaseView* offerBaseView) override;
    // The key selects the pack that is bought and granted: a card press passes the config's own
    // key, the popup the one it stored for the pressed view.
    void Obtain(const std::string& key) override;
    bool IsCanDisplay() override;

protected:
    void HideAllView() override;
    void UpdateView() override;
    // Returns a reference into the config, so it is valid only as long as the config object lives.
    const std::string& GetViewReference() const override { return Config->bundleViewReference; }
    void OnButtonClickHandler(View::OfferBaseView* view) override { Obtain(Config->packKey); }

private:
    // Called only from the purchase callback, after the result Purchased.
    void Grant(const std::string& key);

    std::shared_ptr<TemporaryProductService> _temporaryProductService;
    // The config's pack key, copied in Initialize; the bundle's cards all count down under it.
    std::string _productId;
    std::shared_ptr<Shop::Configs::PackCatalog> _packCatalog;
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<OfferProvider> _offerProvider;
    std::shared_ptr<Shop::Services::TessarkContentProcessor> _contentProcessor;
    std::shared_ptr<Shop::Purchases::IPurchaseService> _purchases;
    // Its handler captures this, so Dispose has to reset it before the offer goes away.
    core::Subscription _timeEnd;
    // Shared with the purchase callbacks already handed out. Dispose sets it to false and nothing
    // sets it back, so a disposed offer no longer acts on a result.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Meta::Offers::Services
