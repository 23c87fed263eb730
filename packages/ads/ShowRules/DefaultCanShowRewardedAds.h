/*
 * Allows a rewarded video whenever one is loaded, with no timer or level condition, and reports
 * each refusal to analytics.
 */
#pragma once

#include "packages/ads/Analytics/AdsAnalyticsInfo.h"
#include "packages/ads/ShowRules/BaseCanShowAdsProvider.h"

namespace Ads::ShowRules {

/// Loaded; a refusal is reported as a rewarded video not available.
class DefaultCanShowRewardedAds final : public BaseCanShowAdsProvider {
public:
    DefaultCanShowRewardedAds(std::shared_ptr<IAdsService> adsService,
                              std::shared_ptr<::Ads::Analytics::AdsAnalytics> analytics,
                              std::shared_ptr<Data::IAdsDataContainer> adsData,
                              std::shared_ptr<Configs::IAdsConfigProvider> config,
                              std::shared_ptr<Data::IPlayerLevelProvider> playerLevel,
                              std::shared_ptr<::Ads::Analytics::Providers::IAdAnalyticsDataProvider> analyticsData,
                              std::shared_ptr<Services::IAdsClock> clock)
        : BaseCanShowAdsProvider(std::move(adsService), std::move(analytics), std::move(adsData), std::move(config),
                                 std::move(playerLevel), std::move(analyticsData), std::move(clock)) {}

    Enums::AdsType AdsType() const override { return Enums::AdsType::Rewarded; }
    // Not a pure query: each call that finds no video sends one event, so asking every frame, for
    // instance to refresh a button, would send one every frame. For a plain readiness check use
    // IsRewardedReady on the service.
    bool CanShow(const std::string&) override {
        if (AdsService->IsRewardedReady()) return true;
        // Set before sending, because the available event is also used for success and the result
        // tells the two apart.
        AnalyticsDataProvider->SetResult(::Ads::Analytics::AdsAnalyticsInfo::NotAvailable);
        Analytics->SendVideoAdsAvailableEvent();
        return false;
    }
};

}  // namespace Ads::ShowRules
