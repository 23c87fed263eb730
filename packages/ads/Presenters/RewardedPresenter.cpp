/*
 * Runs one rewarded video at a time and turns the ad unit's events into a single true or false for
 * the caller. Show stores the callback, prepares the analytics data, subscribes to the events and
 * then asks the unit to show. The reward event only marks the video as watched; the answer goes
 * out when the ad is hidden or fails to display. Both of those endings unsubscribe and empty the
 * callback slot, which lets the next Show in.
 */
#include "packages/ads/Presenters/RewardedPresenter.h"

#include "packages/ads/Analytics/AdsAnalyticsInfo.h"
#include "packages/ads/Common/NextFrameCallback.h"

#include <utility>

namespace Ads::Presenters {

using ::Ads::Analytics::AdsAnalyticsInfo;

// The base receives a copy of `rewarded` and is built before the member, so moving it into
// _rewardedAds afterwards is fine.
RewardedPresenter::RewardedPresenter(
    std::shared_ptr<Units::IRewardedAds> rewarded, std::shared_ptr<Data::IAdsDataContainer> adsData,
    std::shared_ptr<Data::IPlayerLevelProvider> playerLevel, std::shared_ptr<::Ads::Analytics::AdsAnalytics> analytics,
    std::shared_ptr<::Ads::Analytics::Providers::IAdAnalyticsDataProvider> analyticsData,
    std::shared_ptr<Configs::IAdsConfigProvider> config, std::shared_ptr<Services::IAdsClock> clock)
    : BaseAdsPresenter(rewarded, {std::move(adsData), std::move(playerLevel), std::move(analytics),
                                  std::move(analyticsData), std::move(config), std::move(clock)}),
      _rewardedAds(std::move(rewarded)) {}

void RewardedPresenter::Show(const std::string& placement, std::function<void(bool)> callback) {
    // One ad at a time: a second request would take the first one's answer away.
    if (_callbackReference) return Common::CallNextFrame(std::move(callback), false);
    _watched = false;
    // Reset comes before the placement is set, so the placement belongs to this show and not to
    // the one before.
    AnalyticsDataProvider->Reset();
    AnalyticsDataProvider->SetPlacement(placement);
    // An empty callback is replaced by a no-op: the slot must be non-empty while a show runs, and
    // both endings call it without a check.
    _callbackReference = callback ? std::move(callback) : [](bool) {};
    SendAvailableRewardedEvent();
    // Subscribed before the unit is asked to show, so an answer given during that call is not
    // missed.
    SubscribeAdsEvents();
    Ads->Show(AdsConfigProvider->GetRewardedAdUnit());
}

void RewardedPresenter::SendAvailableRewardedEvent() {
    AnalyticsDataProvider->SetResult(AdsAnalyticsInfo::Success);
    Analytics->SendVideoAdsAvailableEvent();
}

void RewardedPresenter::SendNotAvailableRewardedEvent() {
    AnalyticsDataProvider->SetResult(AdsAnalyticsInfo::NotAvailable);
    Analytics->SendVideoAdsAvailableEvent();
}

void RewardedPresenter::SubscribeAdsEvents() {
    BaseAdsPresenter::SubscribeAdsEvents();
    Keep(_rewardedAds->OnReceivedReward.Subscribe(
        [this](const std::string&, const sdk::Reward&, const sdk::AdInfo&) { OnReceivedReward(); }));
}

void RewardedPresenter::AdsDisplayed(const std::string&, const sdk::AdInfo&) {
    AnalyticsDataProvider->SetResult(AdsAnalyticsInfo::Start);
    Analytics->SendVideoAdsStartedEvent();
}

void RewardedPresenter::AdsClicked(const std::string&, const sdk::AdInfo&) { AnalyticsDataProvider->Click(); }

void RewardedPresenter::OnReceivedReward() {
    SetupInterTimer();
    _watched = true;
}

// A click counts only on a watched video: clicked and rewarded gives Clicked, rewarded alone gives
// Watched, and closing without the reward gives Canceled even after a click.
void RewardedPresenter::AdsHidden(const std::string&, const sdk::AdInfo&) {
    if (_watched)
        AnalyticsDataProvider->SetResult(AnalyticsDataProvider->Clicked() ? AdsAnalyticsInfo::Clicked
                                                                          : AdsAnalyticsInfo::Watched);
    else
        AnalyticsDataProvider->SetResult(AdsAnalyticsInfo::Canceled);
    Analytics->SendVideoAdsWatchEvent();
    SetupInterTimer();
    UnsubscribeAdsEvents();
    // The slot is emptied before the call, and the events are already unsubscribed, so the
    // callback may itself call Show without being refused or losing the new subscriptions.
    std::exchange(_callbackReference, nullptr)(_watched);
}

void RewardedPresenter::AdsFailedToDisplay(const std::string&, const sdk::ErrorInfo&, const sdk::AdInfo&) {
    UnsubscribeAdsEvents();
    AnalyticsDataProvider->SetResult(AdsAnalyticsInfo::Fail);
    Analytics->SendVideoAdsStartedEvent();
    std::exchange(_callbackReference, nullptr)(false);
}

}  // namespace Ads::Presenters
