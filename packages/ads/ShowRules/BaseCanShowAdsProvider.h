/*
 * Holds the services that the package's show rules draw on, so that a concrete rule needs to add
 * only its format and its CanShow test. The constructor takes ownership shares in all of them and
 * refuses a null one, which lets the rules dereference them freely. The interstitial rule reads
 * the data, config, level and clock, while the rewarded rule uses the two analytics members; both
 * ask the ads service whether an ad is loaded.
 */
#pragma once

#include "packages/ads/Analytics/AdsAnalytics.h"
#include "packages/ads/Analytics/Providers/IAdAnalyticsDataProvider.h"
#include "packages/ads/Configs/IAdsConfigProvider.h"
#include "packages/ads/Data/IAdsDataContainer.h"
#include "packages/ads/Data/IPlayerLevelProvider.h"
#include "packages/ads/IAdsService.h"
#include "packages/ads/Services/IAdsClock.h"
#include "packages/ads/ShowRules/ICanShowAdsProvider.h"
#include "platform/di/Args.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace Ads::ShowRules {

/// The base of the package's own show rules (a game may bind its own instead).
class BaseCanShowAdsProvider : public ICanShowAdsProvider {
public:
    using Inject = di::Args<std::shared_ptr<IAdsService>, std::shared_ptr<::Ads::Analytics::AdsAnalytics>,
                            std::shared_ptr<Data::IAdsDataContainer>, std::shared_ptr<Configs::IAdsConfigProvider>,
                            std::shared_ptr<Data::IPlayerLevelProvider>,
                            std::shared_ptr<::Ads::Analytics::Providers::IAdAnalyticsDataProvider>,
                            std::shared_ptr<Services::IAdsClock>>;
    // Empty because the base subscribes to nothing and its pointers are released on destruction. A
    // rule that acquires more must override it.
    void Dispose() override {}

protected:
    // Derived rules inherit Inject, so their constructors must take these seven parameters in the
    // same order as the types listed there.
    BaseCanShowAdsProvider(std::shared_ptr<IAdsService> adsService,
                           std::shared_ptr<::Ads::Analytics::AdsAnalytics> analytics,
                           std::shared_ptr<Data::IAdsDataContainer> adsData,
                           std::shared_ptr<Configs::IAdsConfigProvider> config,
                           std::shared_ptr<Data::IPlayerLevelProvider> playerLevel,
                           std::shared_ptr<::Ads::Analytics::Providers::IAdAnalyticsDataProvider> analyticsData,
                           std::shared_ptr<Services::IAdsClock> clock)
        : AdsService(std::move(adsService)), Analytics(std::move(analytics)), AdsData(std::move(adsData)),
          AdsConfigProvider(std::move(config)), PlayerLevelProvider(std::move(playerLevel)),
          AnalyticsDataProvider(std::move(analyticsData)), Clock(std::move(clock)) {
        // Tests the members and not the parameters, which are already moved from and empty at this
        // point.
        if (!AdsService || !Analytics || !AdsData || !AdsConfigProvider || !PlayerLevelProvider ||
            !AnalyticsDataProvider || !Clock)
            throw std::invalid_argument("a show rule needs the ads service, statistics, data, config and clock");
    }

    // Asked for readiness only by the rules here; it is the interface, so a game's own
    // implementation fits as well.
    std::shared_ptr<IAdsService> AdsService;
    std::shared_ptr<::Ads::Analytics::AdsAnalytics> Analytics;
    std::shared_ptr<Data::IAdsDataContainer> AdsData;
    std::shared_ptr<Configs::IAdsConfigProvider> AdsConfigProvider;
    std::shared_ptr<Data::IPlayerLevelProvider> PlayerLevelProvider;
    // Carries the result that goes with an analytics event, so a rule sets it before sending.
    std::shared_ptr<::Ads::Analytics::Providers::IAdAnalyticsDataProvider> AnalyticsDataProvider;
    // The clock the presenters write the next-interstitial time with.
    std::shared_ptr<Services::IAdsClock> Clock;
};

}  // namespace Ads::ShowRules
