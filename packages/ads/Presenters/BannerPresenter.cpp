/*
 * Shows the banner and reports on it. Show records the placement, sends a watch event at once,
 * renews the subscriptions and then asks the unit for the banner; a later click sends another
 * watch event with the clicked result. The stored callback is called only from AdsFailedToDisplay,
 * with false.
 */
#include "packages/ads/Presenters/BannerPresenter.h"

#include "packages/ads/Analytics/AdsAnalyticsInfo.h"
#include "packages/ads/Common/NextFrameCallback.h"

#include <utility>

namespace Ads::Presenters {

using ::Ads::Analytics::AdsAnalyticsInfo;

// The base gets a copy of the banner pointer and is built first; moving it there would leave
// _bannerAds null.
BannerPresenter::BannerPresenter(std::shared_ptr<Units::IBannerAds> banner,
                                 std::shared_ptr<Data::IAdsDataContainer> adsData,
                                 std::shared_ptr<Data::IPlayerLevelProvider> playerLevel,
                                 std::shared_ptr<::Ads::Analytics::AdsAnalytics> analytics,
                                 std::shared_ptr<::Ads::Analytics::Providers::IAdAnalyticsDataProvider> analyticsData,
                                 std::shared_ptr<Configs::IAdsConfigProvider> config,
                                 std::shared_ptr<Services::IAdsClock> clock)
    : BaseAdsPresenter(banner, {std::move(adsData), std::move(playerLevel), std::move(analytics),
                                std::move(analyticsData), std::move(config), std::move(clock)}),
      _bannerAds(std::move(banner)) {}

void BannerPresenter::Show(const std::string& placement, std::function<void(bool)> callback) {
    AnalyticsDataProvider->Reset();
    AnalyticsDataProvider->SetPlacement(placement);
    // Calling an empty std::function throws, so a missing callback becomes one that does nothing.
    _callbackReference = callback ? std::move(callback) : [](bool) {};
    AnalyticsDataProvider->SetResult(AnalyticsDataProvider->Clicked() ? AdsAnalyticsInfo::Clicked
                                                                      : AdsAnalyticsInfo::Watched);
    Analytics->SendBannerAdsWatchEvent();
    // A banner shown again keeps one set of subscriptions.
    UnsubscribeAdsEvents();
    // Subscribed before the unit's Show, so a failure raised during that call is heard too.
    SubscribeAdsEvents();
    Ads->Show(AdsConfigProvider->GetBannerAdUnit());
}

void BannerPresenter::AdsClicked(const std::string&, const sdk::AdInfo&) {
    AnalyticsDataProvider->Click();
    AnalyticsDataProvider->SetResult(AdsAnalyticsInfo::Clicked);
    Analytics->SendBannerAdsWatchEvent();
}

void BannerPresenter::AdsFailedToDisplay(const std::string&, const sdk::ErrorInfo&, const sdk::AdInfo&) {
    UnsubscribeAdsEvents();
    // Swapped out before the call, so the callback can call Show again without its new callback
    // being overwritten.
    auto callback = std::exchange(_callbackReference, [](bool) {});
    callback(false);
}

}  // namespace Ads::Presenters
