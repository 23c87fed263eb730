/*
 * Declares the service that the game's ad calls go through. Initialize and Dispose bound the
 * period in which shows are accepted, and ShowFullscreen holds the sequence common to
 * interstitials and rewarded videos. Readiness questions and the timer reset are passed on to the
 * presenters, while consent and banner removal go directly to the adapter. Two flags track its
 * state: one for being started, one for being still in existence.
 */
#pragma once

#include "packages/ads/Adapter/IAdsAdapter.h"
#include "packages/ads/Adapter/IInitializer.h"
#include "packages/ads/Configs/IAdsConfigProvider.h"
#include "packages/ads/IAdsService.h"
#include "packages/ads/Presenters/BannerPresenter.h"
#include "packages/ads/Presenters/InterstitialPresenter.h"
#include "packages/ads/Presenters/RewardedPresenter.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <memory>
#include <string>
#include <vector>

namespace Ads::Services {

/// Routes each request to its format's presenter, honours test mode, raises the show and
/// hide events, starts the mediation adapter and re-raises its revenue reports. Asks no
/// show rule: the game's decorator does.
class AdsService final : public IAdsService {
public:
    using Interfaces = di::Interfaces<IAdsService>;
    using Inject =
        di::Args<std::shared_ptr<Adapter::IAdsAdapter>, std::shared_ptr<Adapter::IInitializer>,
                 std::shared_ptr<Presenters::InterstitialPresenter>, std::shared_ptr<Presenters::RewardedPresenter>,
                 std::shared_ptr<Presenters::BannerPresenter>, std::shared_ptr<Configs::IAdsConfigProvider>>;
    // Throws std::invalid_argument if one of the pointers is null, so the methods use them without
    // checks. The order matches Inject.
    AdsService(std::shared_ptr<Adapter::IAdsAdapter> adapter, std::shared_ptr<Adapter::IInitializer> initializer,
               std::shared_ptr<Presenters::InterstitialPresenter> interstitial,
               std::shared_ptr<Presenters::RewardedPresenter> rewarded,
               std::shared_ptr<Presenters::BannerPresenter> banner,
               std::shared_ptr<Configs::IAdsConfigProvider> config);
    ~AdsService() override;

    // Differs from the overload without arguments only in handing `appId` to the adapter's
    // initializer.
    void Initialize(const std::string& appId) override;
    void Initialize() override;
    void Dispose() override;
    void SetHasUserConsent(bool hasConsent) override { _adapter->SetHasUserConsent(hasConsent); }
    void ShowInterstitial(const std::string& placement, std::function<void(bool)> onResult) override;
    void ShowRewarded(const std::string& placement, std::function<void(bool)> onResult) override;
    void ShowBanner(const std::string& placement, std::function<void(bool)> onResult) override;
    void DestroyBanner() override;
    // Concerns the interstitial timer alone; the other two presenters are not touched.
    void ResetAdsTimer() override { _interstitialPresenter->ResetTimer(); }
    // The readiness queries do not look at _initialized or at test mode; they report what the
    // presenter says.
    bool IsInterReady() const override { return _interstitialPresenter->IsAdsReady(); }
    bool IsRewardedReady() const override { return _rewardedPresenter->IsAdsReady(); }
    bool IsBannerReady() const override { return _bannerPresenter->IsAdsReady(); }
    bool IsInitialized() const { return _initialized; }

private:
    // First half of both Initialize overloads: the presenters are initialised before the adapter,
    // so they are in place when it comes up.
    bool Start();
    // Last half of both Initialize overloads; it also marks the service as started.
    void SubscribeRevenue();
    // Shows through `presenter` with the show and hide events around it.
    void ShowFullscreen(Presenters::BaseAdsPresenter& presenter, core::Event<>& onShow, core::Event<>& onHide,
                        const std::string& placement, std::function<void(bool)> onResult);

    std::shared_ptr<Adapter::IAdsAdapter> _adapter;
    std::shared_ptr<Adapter::IInitializer> _adapterInitializer;
    std::shared_ptr<Presenters::InterstitialPresenter> _interstitialPresenter;
    std::shared_ptr<Presenters::RewardedPresenter> _rewardedPresenter;
    std::shared_ptr<Presenters::BannerPresenter> _bannerPresenter;
    std::shared_ptr<Configs::IAdsConfigProvider> _adsConfigProvider;
    // Declared after _adapter and therefore destroyed before it, so the subscriptions end while
    // the adapter is still held.
    std::vector<core::Subscription> _revenue;
    // True from the end of SubscribeRevenue until Dispose.
    bool _initialized = false;
    // Becomes false in the destructor. It is a shared pointer so that a late callback can read it
    // when the service is gone; a plain member could not be read then.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Ads::Services
