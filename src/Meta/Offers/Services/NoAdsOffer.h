/*
 * Declares an offer that fills in OfferBase for one config and one card view type. The base makes
 * and tracks the cards, while this class supplies the display condition, the template reference
 * and the purchase. A click travels from the base through OnButtonClickHandler into Obtain, with
 * the pack key read from the config.
 */
#pragma once

#include "Meta/Offers/Configs/NoAdsConfig.h"
#include "Meta/Offers/Services/OfferBase.h"
#include "Meta/Offers/View/NoAdsView.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"

#include <memory>
#include <string>

namespace di {
class SignalBus;
}
namespace Meta::Shop::Commands {
class AddNoAdsCommand;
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

/// The no-ads offer: shown once announced until the ads are off, by this offer or any pack.
class NoAdsOffer final : public OfferBase<Configs::NoAdsConfig, View::NoAdsView> {
public:
    using Inject =
        di::Args<std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>, std::shared_ptr<OfferFactory>,
                 std::shared_ptr<Configs::NoAdsConfig>, std::shared_ptr<Shop::Commands::AddNoAdsCommand>,
                 std::shared_ptr<di::SignalBus>, std::shared_ptr<Shop::Configs::PackCatalog>,
                 std::shared_ptr<Shop::Services::TessarkContentProcessor>,
                 std::shared_ptr<Shop::Purchases::IPurchaseService>>;
    // Inject names the same types in the same order; a change to one list needs the same change in
    // the other.
    NoAdsOffer(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> userProfile,
               std::shared_ptr<OfferFactory> offerFactory, std::shared_ptr<Configs::NoAdsConfig> config,
               std::shared_ptr<Shop::Commands::AddNoAdsCommand> addNoAdsCommand,
               std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<Shop::Configs::PackCatalog> packCatalog,
               std::shared_ptr<Shop::Services::TessarkContentProcessor> contentProcessor,
               std::shared_ptr<Shop::Purchases::IPurchaseService> purchases);

    void Initialize() override;
    void Dispose() override;
    void Obtain(const std::string& key) override;
    bool IsCanDisplay() override;

protected:
    // The base calls this after each new card; this offer has nothing to push into a card, so the
    // hook stays empty.
    void UpdateView() override {}
    // The reference points into Config, so it is good only while the config lives.
    const std::string& GetViewReference() const override { return Config->noAdsViewReference; }
    // Which card was pressed does not matter: they all sell the one configured pack, and Obtain
    // locks them together.
    void OnButtonClickHandler(View::OfferBaseView* view) override { Obtain(Config->packKey); }

private:
    std::shared_ptr<Shop::Commands::AddNoAdsCommand> _addNoAdsCommand;
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<Shop::Configs::PackCatalog> _packCatalog;
    std::shared_ptr<Shop::Services::TessarkContentProcessor> _contentProcessor;
    std::shared_ptr<Shop::Purchases::IPurchaseService> _purchases;
    // Its handler holds a bare `this`, so Dispose resets it before the offer goes.
    core::Subscription _noAdsGranted;
    // Shared rather than a plain bool: a purchase callback keeps its own reference and can still
    // read the flag when the offer itself is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Meta::Offers::Services
