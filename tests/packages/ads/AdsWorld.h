#pragma once

#include "packages/ads/Adapter/AdapterInitializer.h"
#include "packages/ads/Adapter/MediationAdsAdapter.h"
#include "packages/ads/Analytics/Payloads/BannerAdsWatchPayload.h"
#include "packages/ads/Analytics/Payloads/InterAdsAvailablePayload.h"
#include "packages/ads/Analytics/Payloads/InterAdsStartedPayload.h"
#include "packages/ads/Analytics/Payloads/InterAdsWatchPayload.h"
#include "packages/ads/Analytics/Payloads/VideoAdsAvailablePayload.h"
#include "packages/ads/Analytics/Payloads/VideoAdsStartedPayload.h"
#include "packages/ads/Analytics/Payloads/VideoAdsWatchPayload.h"
#include "packages/ads/Analytics/Providers/BannerAnalyticsDataProvider.h"
#include "packages/ads/Analytics/Providers/InterAnalyticsDataProvider.h"
#include "packages/ads/Analytics/Providers/RewardedAnalyticsDataProvider.h"
#include "packages/ads/Configs/AdsConfigProvider.h"
#include "packages/ads/Data/AdsDataContainer.h"
#include "packages/ads/Installers/AdsAnalyticsInstaller.h"
#include "packages/ads/Loaders/InterstitialLoader.h"
#include "packages/ads/Loaders/RewardedLoader.h"
#include "packages/ads/Services/AdsService.h"
#include "packages/ads/ShowRules/DefaultCanShowBannerAds.h"
#include "packages/ads/ShowRules/DefaultCanShowInterstitialAds.h"
#include "packages/ads/ShowRules/DefaultCanShowRewardedAds.h"
#include "packages/ads/Units/BannerAdsWithAutoUpdate.h"
#include "packages/ads/Units/InterstitialAds.h"
#include "packages/ads/Units/RewardedAds.h"
#include "packages/analytics/Services/IAnalyticsService.h"
#include "platform/di/Container.h"
#include "platform/sdk/Mediation/StandInMediationSdk.h"
#include "platform/sdk/Reachability/StandInReachability.h"
#include "tests/support/FrameLoop.h"

#include <memory>
#include <string>
#include <vector>

namespace Tests::Ads {

namespace ads = ::Ads;

// Keeps the events in the order they were tracked, so that tests can compare the whole sequence or
// look into one event's parameters.
class RecordingAnalytics final : public ::Analytics::Services::IAnalyticsService {
public:
    void Track(const ::Analytics::Data::AnalyticsEvent& event) override { events.push_back(event); }
    /// "name:result" of every event, in order.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& e : events) lines.push_back(e.Name + ":" + e.Parameters.value("result", std::string()));
        return lines;
    }
    std::vector<::Analytics::Data::AnalyticsEvent> events;
};

class FixedClock final : public ads::Services::IAdsClock {
public:
    int64_t UtcNowSeconds() const override { return now; }
    // 3,000,000,000 is above 2,147,483,647, the largest signed 32-bit value, so a time squeezed
    // into an int32_t would come out wrong.
    int64_t now = 3'000'000'000;  // past 2038: the times must not wrap
};

class ThirdLevel final : public ads::ILevelAnalyticsDataProvider {
public:
    // Counted from zero, so 2 is the third level and the payloads report level_number 3.
    int LoadedLevelNumber() override { return 2; }
    bool RandomLevel() override { return false; }
};

class LevelZero final : public ads::Data::IPlayerLevelProvider {
public:
    // With adsStartedLevel at 1 this level is too low for interstitials, which the show rule test
    // uses.
    int32_t Level() const override { return 0; }
};

/// The package's ads over the mediation stand-in, composed like the game composes them,
/// with a clock and statistics of the test's own.
struct AdsWorld {
    // Declared before the container, so it is built earlier and destroyed later than the
    // container.
    FrameLoop loop;
    di::Container container;
    // The container is given these same objects, so a change made through the fields, such as a
    // later clock or a higher start level, reaches objects already built.
    std::shared_ptr<ads::Configs::AdsModuleConfig> config = std::make_shared<ads::Configs::AdsModuleConfig>();
    std::shared_ptr<sdk::StandInReachability> reachability = std::make_shared<sdk::StandInReachability>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>();

    AdsWorld() {
        config->AdapterSdkKey = "secret-key";
        config->InterstitialAdUnitId = "inter";
        config->RewardedAdUnitId = "rewarded";
        config->BannerAdUnitId = "banner";
        config->interstitialModuleEnabled = config->rewardedModuleEnabled = config->bannerModuleEnabled = true;
        // Three different waits, so that an expected time tells which of them was applied: now +
        // 30, now + 90 or now + 45.
        config->timeBeforeFirstInterstitial = 30;
        config->timeBetweenInterstitials = 90;
        config->interstitialTimeAfterReset = 45;
        auto& c = container;
        c.Bind<sdk::IReachability>().FromInstance(reachability);
        c.Bind<sdk::IMediationSdk, sdk::StandInMediationSdk>().To<sdk::StandInMediationSdk>();
        c.Bind<::Analytics::Services::IAnalyticsService>().FromInstance(analytics);
        c.Bind<ads::Services::IAdsClock>().FromInstance(clock);
        c.Bind<ads::ILevelAnalyticsDataProvider>().To<ThirdLevel>();
        c.Bind<ads::Data::IPlayerLevelProvider>().To<LevelZero>();
        c.Bind<ads::Analytics::AnalyticsHelper>();
        c.Bind<ads::Configs::AdsModuleConfig>().FromInstance(config);
        c.Bind<ads::Configs::IAdsConfigProvider>().To<ads::Configs::AdsConfigProvider>();
        c.Bind<ads::Adapter::IAdsAdapter>().To<ads::Adapter::MediationAdsAdapter>();
        c.Bind<ads::Adapter::IInitializer>().To<ads::Adapter::AdapterInitializer>();
        // A helper per loader: with a shared one, three failed rewarded loads would also lengthen
        // the interstitial delay.
        c.Bind<ads::Loaders::RetryHelper>().AsTransient();
        // IAdsLoader is bound twice and told apart by the unit that asks, so a new unit that takes
        // a loader needs its own binding.
        c.Bind<ads::Loaders::IAdsLoader>()
            .To<ads::Loaders::InterstitialLoader>()
            .WhenInjectedInto<ads::Units::InterstitialAds>();
        c.Bind<ads::Loaders::IAdsLoader>()
            .To<ads::Loaders::RewardedLoader>()
            .WhenInjectedInto<ads::Units::RewardedAds>();
        c.Bind<ads::Units::IRewardedAds>()
            .To<ads::Units::RewardedAds>()
            .WhenInjectedInto<ads::Presenters::RewardedPresenter>();
        c.Bind<ads::Units::IAds>()
            .To<ads::Units::InterstitialAds>()
            .WhenInjectedInto<ads::Presenters::InterstitialPresenter>();
        c.Bind<ads::Units::IBannerAds>()
            .To<ads::Units::BannerAdsWithAutoUpdate>()
            .WhenInjectedInto<ads::Presenters::BannerPresenter>();
        using namespace ads::Analytics::Payloads;
        using namespace ads::Analytics::Providers;
        // The provider is chosen by the class that asks. Presenter, payloads and show rule of a
        // format are listed together so that they work from the same provider type; a new payload
        // that takes a provider has to join its list.
        c.Bind<IAdAnalyticsDataProvider>()
            .To<InterAnalyticsDataProvider>()
            .WhenInjectedInto<ads::Presenters::InterstitialPresenter, InterAdsAvailablePayload, InterAdsStartedPayload,
                              InterAdsWatchPayload, ads::ShowRules::DefaultCanShowInterstitialAds>();
        c.Bind<IAdAnalyticsDataProvider>()
            .To<RewardedAnalyticsDataProvider>()
            .WhenInjectedInto<ads::Presenters::RewardedPresenter, VideoAdsAvailablePayload, VideoAdsStartedPayload,
                              VideoAdsWatchPayload, ads::ShowRules::DefaultCanShowRewardedAds>();
        c.Bind<IAdAnalyticsDataProvider>()
            .To<BannerAnalyticsDataProvider>()
            .WhenInjectedInto<ads::Presenters::BannerPresenter, BannerAdsWatchPayload,
                              ads::ShowRules::DefaultCanShowBannerAds>();
        c.Bind<ads::Presenters::InterstitialPresenter>();
        c.Bind<ads::Presenters::RewardedPresenter>();
        c.Bind<ads::Presenters::BannerPresenter>();
        c.BindInterfacesAndSelfTo<ads::Services::AdsService>();
        c.Bind<ads::Data::IAdsDataContainer>().To<ads::Data::AdsDataContainer>();
        c.Install<ads::Installers::AdsAnalyticsInstaller>();
        // Comes last because it can judge only bindings that have already been made.
        c.Validate();
    }

    sdk::StandInMediationSdk& Sdk() { return *container.Resolve<sdk::StandInMediationSdk>(); }
    ads::Services::AdsService& Service() { return *container.Resolve<ads::Services::AdsService>(); }
    ads::Data::IAdsDataContainer& Data() { return *container.Resolve<ads::Data::IAdsDataContainer>(); }
    /// Starts the ads and steps until the rewarded and interstitial units hold an ad.
    void StartAndLoad() {
        Service().Initialize("player-1");
        // The banner is not waited for, so a test that needs it steps on by itself. Both awaited
        // formats must be enabled, or the condition is not met.
        loop.StepUntil([this] { return Service().IsRewardedReady() && Service().IsInterReady(); });
    }
};

}  // namespace Tests::Ads
