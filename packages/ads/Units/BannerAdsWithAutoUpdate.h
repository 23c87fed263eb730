#pragma once

#include "packages/ads/Adapter/IAdsAdapter.h"
#include "packages/ads/Adapter/IInitializer.h"
#include "packages/ads/Configs/IAdsConfigProvider.h"
#include "packages/ads/Loaders/RetryHelper.h"
#include "packages/ads/Units/IBannerAds.h"
#include "platform/di/Args.h"
#include "platform/tasks/CancellationSource.h"

#include <memory>
#include <string>
#include <vector>

namespace Ads::Units {

/// The banner unit that loads by itself: once the mediation is up, and again after a
/// failed load, after the retry helper's delay (no request storm while offline).
class BannerAdsWithAutoUpdate final : public IBannerAds {
public:
    using Inject = di::Args<std::shared_ptr<Adapter::IAdsAdapter>, std::shared_ptr<Adapter::IInitializer>,
                            std::shared_ptr<Configs::IAdsConfigProvider>, std::shared_ptr<Loaders::RetryHelper>>;
    BannerAdsWithAutoUpdate(std::shared_ptr<Adapter::IAdsAdapter> adapter,
                            std::shared_ptr<Adapter::IInitializer> initializer,
                            std::shared_ptr<Configs::IAdsConfigProvider> config,
                            std::shared_ptr<Loaders::RetryHelper> retryHelper);
    ~BannerAdsWithAutoUpdate() override;

    void Initialize() override;
    void Initialize(const std::string& appId) override;
    void Dispose() override;
    /// Stays true once a banner loaded.
    bool AdsReady() const override { return _adsReady; }
    void Show(const std::string& adUnitId) override { _adsAdapter->ShowBanner(adUnitId); }
    void Destroy(const std::string& adUnitId) override { _adsAdapter->DestroyBanner(adUnitId); }

    /// Public for the delayed reload.
    void LoadBanner();

private:
    std::shared_ptr<Adapter::IAdsAdapter> _adsAdapter;
    std::shared_ptr<Adapter::IInitializer> _adapterInitializer;
    std::shared_ptr<Configs::IAdsConfigProvider> _configProvider;
    std::shared_ptr<Loaders::RetryHelper> _retryHelper;
    bool _adsReady = false;
    std::vector<core::Subscription> _subscriptions;
    tasks::CancellationSource _retry;
};

}  // namespace Ads::Units
