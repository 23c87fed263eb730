/*
 * Builds a complete offers setup for tests: offer configs, a pack catalogue, a store that answers
 * at once, and a dependency container wired over the pack grant's profile. Constructing an
 * OffersWorld registers the card templates, declares the signals, binds the services, installs a
 * settable clock and then starts the container; the destructor disposes it. Tests act through the
 * profile or a card's button and read the outcome from shared state such as the purchases asked
 * for, the granted packs, the signal count and the countdowns. Configs and catalogue are joined by
 * the pack key strings, so the two have to agree.
 */
#pragma once

#include "GameTime/Services/TimeService.h"
#include "Meta/Offers/Configs/BundleConfig.h"
#include "Meta/Offers/Configs/NoAdsConfig.h"
#include "Meta/Offers/Configs/OfferConfigs.h"
#include "Meta/Offers/Services/BundleOffer.h"
#include "Meta/Offers/Services/NoAdsOffer.h"
#include "Meta/Offers/Services/OfferFactory.h"
#include "Meta/Offers/Services/OfferProvider.h"
#include "Meta/Offers/Services/OfferService.h"
#include "Meta/Offers/Services/TemporaryProductService.h"
#include "Meta/Offers/Signals/OfferObtainedSignal.h"
#include "Meta/Offers/Signals/ShowOfferButtonSignal.h"
#include "Meta/Offers/View/OfferCardTemplates.h"
#include "Meta/Shop/Purchases/IPurchaseService.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Resources.h"
#include "tests/src/Meta/Shop/PackGrantWorld.h"
#include "tests/support/FrameLoop.h"

#include <memory>
#include <string>
#include <vector>

namespace OffersTests {

using Meta::Offers::OfferId;

/// A store whose answer the test picks; purchases asked for are recorded.
class ScriptedPurchases final : public Meta::Shop::Purchases::IPurchaseService {
public:
    // The answer arrives inside the call, so a test can click a button and check the result on the
    // next line without stepping frames. The id is recorded before the callback runs, so a refused
    // purchase shows up in asked as well.
    void Purchase(const std::string& productId, Callback onResult) override {
        asked.push_back(productId);
        onResult(answer);
    }
    // Read when a purchase is asked for, so a test may change it at any point before the click.
    Meta::Shop::Purchases::PurchaseResult answer = Meta::Shop::Purchases::PurchaseResult::Purchased;
    std::vector<std::string> asked;
};

inline std::shared_ptr<Meta::Offers::Configs::BundleConfig> Bundle(OfferId id, std::string key, int32_t duration,
                                                                   const char* view, bool timed = true) {
    auto config = std::make_shared<Meta::Offers::Configs::BundleConfig>();
    config->offerId = id;
    config->packKey = std::move(key);
    config->hasDurationTime = timed;
    config->durationTimeInSeconds = duration;
    config->bundleViewReference = view;
    // Built from config->packKey because key has already been moved from. The key
    // "offer_start_bundle" gives the name "Bundle offer_start_bundle".
    config->bundleName = "Bundle " + config->packKey;
    return config;
}

/// The three offers as the game configures them, 48 h bundles.
inline std::shared_ptr<Meta::Offers::Configs::OfferConfigs> Configs(int32_t duration = 172800, bool timed = true) {
    using Meta::Offers::View::OfferCardTemplates;
    auto configs = std::make_shared<Meta::Offers::Configs::OfferConfigs>();
    auto noAds = std::make_shared<Meta::Offers::Configs::NoAdsConfig>();
    noAds->offerId = OfferId::NoAds;
    noAds->packKey = "offer_no_ads";
    noAds->noAdsViewReference = OfferCardTemplates::NoAdsCardPath;
    // The order counts for tests that edit the list by position: no-ads is at index 0 and the
    // first bundle at index 1. Both bundles share the duration and timed arguments, which do not
    // affect no-ads.
    configs->offerBaseConfigs = {
        noAds, Bundle(OfferId::StartBundle, "offer_start_bundle", duration, OfferCardTemplates::BundleCardPath, timed),
        Bundle(OfferId::StartBundle1, "offer_start_bundle_1", duration, OfferCardTemplates::MegaBundleCardPath, timed)};
    return configs;
}

inline std::shared_ptr<Meta::Shop::Configs::PackCatalog> Catalog() {
    auto catalog = std::make_shared<Meta::Shop::Configs::PackCatalog>();
    // The first three keys repeat the packKey strings from Configs. The second bundle lists
    // hard_currency twice, 100 and then 1500, and hard_pack_1 is a pack behind no offer that still
    // carries no_ads.
    catalog->packages = {ShopTests::Pack("offer_no_ads", {{"no_ads", 1}}),
                         ShopTests::Pack("offer_start_bundle", {{"hard_currency", 500}, {"chest_2", 1}}),
                         ShopTests::Pack("offer_start_bundle_1", {{"hard_currency", 100}, {"hard_currency", 1500}}),
                         ShopTests::Pack("hard_pack_1", {{"hard_currency", 100}, {"no_ads", 1}})};
    return catalog;
}

/// The offers composed in a container of their own over the pack grant's world; the
/// clock is `now`, obtained signals are counted.
struct OffersWorld {
    explicit OffersWorld(std::shared_ptr<Meta::Offers::Configs::OfferConfigs> configs_ = Configs())
        : configs(std::move(configs_)) {
        Meta::Offers::View::OfferCardTemplates::Register();
        // Both signals are declared before the first Subscribe and before the container starts the
        // services that share this bus.
        signals->DeclareSignal<Meta::Offers::Signals::OfferObtainedSignal>();
        signals->DeclareSignal<Meta::Offers::Signals::ShowOfferButtonSignal>();
        // This handler and the clock below capture this, so a world has to stay at the address
        // where it was constructed.
        obtainedListener =
            signals->Subscribe<Meta::Offers::Signals::OfferObtainedSignal>([this](const auto&) { ++obtained; });
        // The same profile the pack grant works on, so a granted pack and the display rules see
        // one state.
        container.Bind<Infrastructure::UserProfile::ExtendedUserProfile>().FromInstance(
            grant.modules.talents.world.profile);
        container.Bind<Meta::Shop::Configs::PackCatalog>().FromInstance(catalog);
        container.Bind<Meta::Shop::Services::TessarkContentProcessor>().FromInstance(grant.processor);
        container.Bind<Meta::Shop::Commands::AddNoAdsCommand>().FromInstance(grant.noAds);
        container.Bind<Meta::Shop::Purchases::IPurchaseService>().FromInstance(purchases);
        container.Bind<di::SignalBus>().FromInstance(signals);
        container.Bind<GameTime::Services::TimeService>().FromInstance(
            std::make_shared<GameTime::Services::TimeService>());
        container.Bind<Meta::Offers::Configs::OfferConfigs>().FromInstance(configs);
        container.BindInterfacesAndSelfTo<Meta::Offers::Services::TemporaryProductService>();
        container.BindInterfacesAndSelfTo<Meta::Offers::Services::OfferService>();
        container.Bind<Meta::Offers::Services::OfferFactory>().FromFactory(
            [](di::Container& owner) { return std::make_shared<Meta::Offers::Services::OfferFactory>(owner); });
        container.Bind<Meta::Offers::Services::OfferProvider>().AsSingle();
        timers = container.Resolve<Meta::Offers::Services::TemporaryProductService>();
        // Installed before Start, so whatever the container starts already reads now.
        timers->SetClock([this] { return now; });
        container.Start();
        service = container.Resolve<Meta::Offers::Services::OfferService>();
        provider = container.Resolve<Meta::Offers::Services::OfferProvider>();
    }
    // Runs while the members are still alive; they are destroyed after this body, in reverse order
    // of declaration.
    ~OffersWorld() { container.Dispose(); }

    Infrastructure::UserProfile::ExtendedUserProfile& Profile() { return grant.Profile(); }
    std::shared_ptr<Meta::Offers::Services::IOffer> Offer(OfferId id) { return service->GetOffer(id); }
    bool CanDisplay(OfferId id) { return Offer(id)->IsCanDisplay(); }
    /// Starts the bundle offers, as the free-module tutorial does.
    void StartBundles() { Profile().StartBundleOffers(); }
    // Each call creates another card. The result is null when the offer's view is not a
    // BundleView, and the caller does not own it.
    Meta::Offers::View::BundleView* BundleCard(OfferId id) {
        return dynamic_cast<Meta::Offers::View::BundleView*>(Offer(id)->CreateView());
    }

    // Declared first, so it is constructed before the other members and outlives them.
    Tests::FrameLoop loop;
    ShopTests::PackGrantWorld grant;
    std::shared_ptr<Meta::Offers::Configs::OfferConfigs> configs;
    std::shared_ptr<Meta::Shop::Configs::PackCatalog> catalog = Catalog();
    std::shared_ptr<ScriptedPurchases> purchases = std::make_shared<ScriptedPurchases>();
    std::shared_ptr<di::SignalBus> signals = std::make_shared<di::SignalBus>();
    // In seconds, like the durations: a 48 h bundle whose countdown starts here ends at
    // 1,800,172,800.
    double now = 1'800'000'000;
    di::Container container;
    std::shared_ptr<Meta::Offers::Services::TemporaryProductService> timers;
    std::shared_ptr<Meta::Offers::Services::OfferService> service;
    std::shared_ptr<Meta::Offers::Services::OfferProvider> provider;
    int obtained = 0;
    // Declared after signals, so the subscription is released before this world lets go of the
    // bus.
    core::Subscription obtainedListener;
};

}  // namespace OffersTests
