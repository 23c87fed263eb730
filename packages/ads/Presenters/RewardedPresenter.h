/*
 * Declares the presenter that links a rewarded ad unit to a one-shot result callback and to the
 * video analytics. The protected overrides are the reactions to the unit's events, and Show opens
 * the sequence they complete. The watched flag and the stored callback carry the state from one
 * event to the next.
 */
#pragma once

#include "packages/ads/Presenters/BaseAdsPresenter.h"
#include "packages/ads/Units/IRewardedAds.h"
#include "platform/di/Args.h"

#include <functional>
#include <memory>
#include <string>

namespace Ads::Presenters {

class RewardedPresenter final : public BaseAdsPresenter {
public:
    using Inject =
        di::Args<std::shared_ptr<Units::IRewardedAds>, std::shared_ptr<Data::IAdsDataContainer>,
                 std::shared_ptr<Data::IPlayerLevelProvider>, std::shared_ptr<::Ads::Analytics::AdsAnalytics>,
                 std::shared_ptr<::Ads::Analytics::Providers::IAdAnalyticsDataProvider>,
                 std::shared_ptr<Configs::IAdsConfigProvider>, std::shared_ptr<Services::IAdsClock>>;
    // The parameters follow the order of the types in Inject; change both together.
    RewardedPresenter(std::shared_ptr<Units::IRewardedAds> ads, std::shared_ptr<Data::IAdsDataContainer> adsData,
                      std::shared_ptr<Data::IPlayerLevelProvider> playerLevel,
                      std::shared_ptr<::Ads::Analytics::AdsAnalytics> analytics,
                      std::shared_ptr<::Ads::Analytics::Providers::IAdAnalyticsDataProvider> analyticsData,
                      std::shared_ptr<Configs::IAdsConfigProvider> config, std::shared_ptr<Services::IAdsClock> clock);

    void Show(const std::string& placement, std::function<void(bool)> callback) override;
    /// Result "success" or "not_available", then the rewarded available event.
    void SendAvailableRewardedEvent();
    // Sends the same event as its counterpart above; the two differ only in the result set
    // beforehand.
    void SendNotAvailableRewardedEvent();

protected:
    bool IsEnabled() const override { return AdsConfigProvider->IsRewardedModuleEnabled(); }
    // Adds the reward event to the ones the base subscribes to.
    void SubscribeAdsEvents() override;
    void AdsFailedToDisplay(const std::string& adUnitId, const sdk::ErrorInfo& error, const sdk::AdInfo& info) override;
    void AdsHidden(const std::string& adUnitId, const sdk::AdInfo& info) override;
    void AdsDisplayed(const std::string& adUnitId, const sdk::AdInfo& info) override;
    void AdsClicked(const std::string& adUnitId, const sdk::AdInfo& info) override;

private:
    void OnReceivedReward();

    // The same unit the base was given, kept under its rewarded interface because OnReceivedReward
    // is subscribed to through it.
    std::shared_ptr<Units::IRewardedAds> _rewardedAds;
    // Cleared by Show, set by the reward event and read when the ad is hidden, so the reward has
    // to arrive before the hide to count.
    bool _watched = false;
    // Also whether a show is under way.
    std::function<void(bool)> _callbackReference;
};

}  // namespace Ads::Presenters
