/*
 * Decides whether an interstitial may be shown now by combining the unit's readiness, the clock
 * and the player's level. It changes nothing and sends no analytics, so it can be asked
 * repeatedly.
 */
#pragma once

#include "packages/ads/Analytics/AdsAnalyticsInfo.h"
#include "packages/ads/ShowRules/BaseCanShowAdsProvider.h"

namespace Ads::ShowRules {

/// Loaded, past the next-interstitial time, and the player at the start level or above.
class DefaultCanShowInterstitialAds final : public BaseCanShowAdsProvider {
public:
    DefaultCanShowInterstitialAds(std::shared_ptr<IAdsService> adsService,
                                  std::shared_ptr<::Ads::Analytics::AdsAnalytics> analytics,
                                  std::shared_ptr<Data::IAdsDataContainer> adsData,
                                  std::shared_ptr<Configs::IAdsConfigProvider> config,
                                  std::shared_ptr<Data::IPlayerLevelProvider> playerLevel,
                                  std::shared_ptr<::Ads::Analytics::Providers::IAdAnalyticsDataProvider> analyticsData,
                                  std::shared_ptr<Services::IAdsClock> clock)
        : BaseCanShowAdsProvider(std::move(adsService), std::move(analytics), std::move(adsData), std::move(config),
                                 std::move(playerLevel), std::move(analyticsData), std::move(clock)) {}

    Enums::AdsType AdsType() const override { return Enums::AdsType::Interstitial; }
    bool CanShow(const std::string&) override {
        // The checks stop at the first that fails. The time limit is inclusive: with a next time
        // of 1000, second 999 is refused and 1000 passes. So is the level: a start level of 5 lets
        // level 5 through (5 < 6) and refuses level 4 (5 < 5).
        return AdsService->IsInterReady() && Clock->UtcNowSeconds() >= AdsData->NextShowInterTime() &&
               AdsConfigProvider->GetAdsStartLevel() < PlayerLevelProvider->Level() + 1;
    }
};

}  // namespace Ads::ShowRules
