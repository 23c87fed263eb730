#pragma once

#include "packages/ads/Analytics/AdsAnalytics.h"
#include "packages/ads/Analytics/Providers/IAdAnalyticsDataProvider.h"
#include "packages/ads/Common/IDisposable.h"
#include "packages/ads/Common/IInitializable.h"
#include "packages/ads/Configs/IAdsConfigProvider.h"
#include "packages/ads/Data/IAdsDataContainer.h"
#include "packages/ads/Data/IPlayerLevelProvider.h"
#include "packages/ads/Services/IAdsClock.h"
#include "packages/ads/Units/IAds.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ads::Presenters {

/// Between the ads service and one format's unit: records the placement, sends the
/// format's statistics at each moment of an ad's life, turns the unit's events into the
/// one answer the caller waits for, and moves the next-interstitial time.
class BaseAdsPresenter : public Common::IInitializable, public Common::IDisposable {
public:
    struct Deps {
        std::shared_ptr<Data::IAdsDataContainer> adsData;
        std::shared_ptr<Data::IPlayerLevelProvider> playerLevelProvider;
        std::shared_ptr<::Ads::Analytics::AdsAnalytics> analytics;
        std::shared_ptr<::Ads::Analytics::Providers::IAdAnalyticsDataProvider> analyticsDataProvider;
        std::shared_ptr<Configs::IAdsConfigProvider> adsConfigProvider;
        std::shared_ptr<Services::IAdsClock> clock;
    };

    void Initialize(const std::string& appId) override;
    /// Starts the unit and the first interstitial timer, when the format is enabled.
    void Initialize() override;
    /// Stops the unit, when the format is enabled.
    void Dispose() override;
    /// Shows an ad of the format; `callback` gets the outcome on a later frame.
    virtual void Show(const std::string& placement, std::function<void(bool)> callback) = 0;

    bool IsAdsReady() const { return Ads->AdsReady(); }
    /// Now plus the time before the first interstitial.
    void SetupFirstInterTimer();
    /// Now plus the time between interstitials.
    void SetupInterTimer();

protected:
    BaseAdsPresenter(std::shared_ptr<Units::IAds> ads, Deps deps);
    virtual bool IsEnabled() const = 0;

    virtual void SubscribeAdsEvents();
    virtual void UnsubscribeAdsEvents();
    virtual void AdsFailedToDisplay(const std::string& adUnitId, const sdk::ErrorInfo& error,
                                    const sdk::AdInfo& info) = 0;
    virtual void AdsHidden(const std::string& adUnitId, const sdk::AdInfo& info) = 0;
    virtual void AdsDisplayed(const std::string& adUnitId, const sdk::AdInfo& info) = 0;
    virtual void AdsClicked(const std::string& adUnitId, const sdk::AdInfo& info) = 0;
    void Keep(core::Subscription subscription) { _subscriptions.push_back(std::move(subscription)); }
    int64_t Now() const { return Clock->UtcNowSeconds(); }

    std::shared_ptr<Units::IAds> Ads;
    std::shared_ptr<Data::IAdsDataContainer> AdsData;
    std::shared_ptr<Data::IPlayerLevelProvider> PlayerLevelProvider;
    std::shared_ptr<::Ads::Analytics::AdsAnalytics> Analytics;
    std::shared_ptr<::Ads::Analytics::Providers::IAdAnalyticsDataProvider> AnalyticsDataProvider;
    std::shared_ptr<Configs::IAdsConfigProvider> AdsConfigProvider;
    std::shared_ptr<Services::IAdsClock> Clock;

private:
    std::vector<core::Subscription> _subscriptions;
};

}  // namespace Ads::Presenters
