/*
 * Runs one interstitial at a time, from the request to its single answer. Show stores the
 * callback, sends the available event, subscribes and asks the unit; AdsDisplayed sends the
 * started event; then AdsHidden answers true or AdsFailedToDisplay answers false. A non-empty
 * _callbackReference marks a show in progress, and both endings clear it.
 */
#include "packages/ads/Presenters/InterstitialPresenter.h"

#include "packages/ads/Analytics/AdsAnalyticsInfo.h"
#include "packages/ads/Common/NextFrameCallback.h"

#include <utility>

namespace Ads::Presenters {

using ::Ads::Analytics::AdsAnalyticsInfo;

InterstitialPresenter::InterstitialPresenter(
    std::shared_ptr<Units::IAds> ads, std::shared_ptr<Data::IAdsDataContainer> adsData,
    std::shared_ptr<Data::IPlayerLevelProvider> playerLevel, std::shared_ptr<::Ads::Analytics::AdsAnalytics> analytics,
    std::shared_ptr<::Ads::Analytics::Providers::IAdAnalyticsDataProvider> analyticsData,
    std::shared_ptr<Configs::IAdsConfigProvider> config, std::shared_ptr<Services::IAdsClock> clock)
    : BaseAdsPresenter(std::move(ads), {std::move(adsData), std::move(playerLevel), std::move(analytics),
                                        std::move(analyticsData), std::move(config), std::move(clock)}) {}

void InterstitialPresenter::Show(const std::string& placement, std::function<void(bool)> callback) {
    // One ad at a time: a second request would take the first one's answer away.
    if (_callbackReference) return Common::CallNextFrame(std::move(callback), false);
    AnalyticsDataProvider->Reset();
    AnalyticsDataProvider->SetPlacement(placement);
    // A no-op stands in for a missing callback, because an empty one would read as no show running
    // and let a second request through.
    _callbackReference = callback ? std::move(callback) : [](bool) {};
    AnalyticsDataProvider->SetResult(AdsAnalyticsInfo::Success);
    Analytics->SendInterstitialAvailableEvent();
    // Must come before the unit's Show, or a quick failure could go unheard and block later
    // requests.
    SubscribeAdsEvents();
    Ads->Show(AdsConfigProvider->GetInterstitialAdUnit());
}

void InterstitialPresenter::ResetTimer() {
    AdsData->SetNextInterTime(Now() + AdsConfigProvider->GetInterstitialsTimeAfterReset());
}

void InterstitialPresenter::AdsDisplayed(const std::string&, const sdk::AdInfo&) {
    AnalyticsDataProvider->SetResult(AdsAnalyticsInfo::Start);
    Analytics->SendInterstitialStartedEvent();
}

// Sends nothing yet; AdsHidden reads the click and reports Clicked instead of Watched.
void InterstitialPresenter::AdsClicked(const std::string&, const sdk::AdInfo&) { AnalyticsDataProvider->Click(); }

void InterstitialPresenter::AdsHidden(const std::string&, const sdk::AdInfo&) {
    UnsubscribeAdsEvents();
    AnalyticsDataProvider->SetResult(AnalyticsDataProvider->Clicked() ? AdsAnalyticsInfo::Clicked
                                                                      : AdsAnalyticsInfo::Watched);
    Analytics->SendInterstitialWatchEvent();
    // Counted from the close of the ad, not its start; a failed display leaves the time as it was.
    SetupInterTimer();
    // Cleared before the call, so the callback itself may request the next interstitial.
    std::exchange(_callbackReference, nullptr)(true);
}

void InterstitialPresenter::AdsFailedToDisplay(const std::string&, const sdk::ErrorInfo&, const sdk::AdInfo&) {
    UnsubscribeAdsEvents();
    // A failure goes out as a started event with the Fail result.
    AnalyticsDataProvider->SetResult(AdsAnalyticsInfo::Fail);
    Analytics->SendInterstitialStartedEvent();
    std::exchange(_callbackReference, nullptr)(false);
}

}  // namespace Ads::Presenters
