/*
 * Presents the banner on top of BaseAdsPresenter, which routes the unit's events to the handlers
 * overridden here. Only a failed display and a click have an effect; a banner that appears or
 * hides brings no answer to the caller.
 */
#pragma once

#include "packages/ads/Presenters/BaseAdsPresenter.h"
#include "packages/ads/Units/IBannerAds.h"
#include "platform/di/Args.h"

#include <functional>
#include <memory>
#include <string>

namespace Ads::Presenters {

class BannerPresenter final : public BaseAdsPresenter {
public:
    using Inject =
        di::Args<std::shared_ptr<Units::IBannerAds>, std::shared_ptr<Data::IAdsDataContainer>,
                 std::shared_ptr<Data::IPlayerLevelProvider>, std::shared_ptr<::Ads::Analytics::AdsAnalytics>,
                 std::shared_ptr<::Ads::Analytics::Providers::IAdAnalyticsDataProvider>,
                 std::shared_ptr<Configs::IAdsConfigProvider>, std::shared_ptr<Services::IAdsClock>>;
    BannerPresenter(std::shared_ptr<Units::IBannerAds> ads, std::shared_ptr<Data::IAdsDataContainer> adsData,
                    std::shared_ptr<Data::IPlayerLevelProvider> playerLevel,
                    std::shared_ptr<::Ads::Analytics::AdsAnalytics> analytics,
                    std::shared_ptr<::Ads::Analytics::Providers::IAdAnalyticsDataProvider> analyticsData,
                    std::shared_ptr<Configs::IAdsConfigProvider> config, std::shared_ptr<Services::IAdsClock> clock);

    // May be called again while a banner is up; the newer callback then replaces the stored one.
    void Show(const std::string& placement, std::function<void(bool)> callback) override;
    /// Removes the banner of the ad unit.
    void Destroy(const std::string& adUnitId) { _bannerAds->Destroy(adUnitId); }

protected:
    bool IsEnabled() const override { return AdsConfigProvider->IsBannerModuleEnabled(); }
    void AdsFailedToDisplay(const std::string& adUnitId, const sdk::ErrorInfo& error, const sdk::AdInfo& info) override;
    void AdsHidden(const std::string&, const sdk::AdInfo&) override {}
    void AdsDisplayed(const std::string&, const sdk::AdInfo&) override {}
    void AdsClicked(const std::string& adUnitId, const sdk::AdInfo& info) override;

private:
    // The same unit the base holds as Ads, kept under its banner type because Destroy goes through
    // IBannerAds.
    std::shared_ptr<Units::IBannerAds> _bannerAds;
    // Never empty: it starts as a no-op and goes back to one after a failure, so it can be called
    // without a check.
    std::function<void(bool)> _callbackReference = [](bool) {};
};

}  // namespace Ads::Presenters
