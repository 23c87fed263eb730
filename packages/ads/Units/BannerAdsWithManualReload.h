/*
 * Splits the banner's work between two collaborators: readiness is asked of the loader, while
 * showing and destroying go straight to the adapter with the caller's ad unit id. It keeps shared
 * ownership of both, of the initializer and of its event subscriptions.
 */
#pragma once

#include "packages/ads/Adapter/IAdsAdapter.h"
#include "packages/ads/Adapter/IInitializer.h"
#include "packages/ads/Loaders/IAdsLoader.h"
#include "packages/ads/Units/IBannerAds.h"
#include "platform/di/Args.h"

#include <memory>
#include <string>
#include <vector>

namespace Ads::Units {

/// The banner unit that loads through a loader; the loader's delayed retry is the only
/// reload after a failure.
class BannerAdsWithManualReload final : public IBannerAds {
public:
    using Inject = di::Args<std::shared_ptr<Loaders::IAdsLoader>, std::shared_ptr<Adapter::IAdsAdapter>,
                            std::shared_ptr<Adapter::IInitializer>>;
    BannerAdsWithManualReload(std::shared_ptr<Loaders::IAdsLoader> loader,
                              std::shared_ptr<Adapter::IAdsAdapter> adapter,
                              std::shared_ptr<Adapter::IInitializer> initializer);

    void Initialize() override;
    void Initialize(const std::string& appId) override;
    void Dispose() override;
    bool AdsReady() const override { return _adsLoader->HasAds(); }
    // Does not consult AdsReady first; a caller that cares whether a banner is loaded must ask
    // before showing.
    void Show(const std::string& adUnitId) override { _adsAdapter->ShowBanner(adUnitId); }
    void Destroy(const std::string& adUnitId) override { _adsAdapter->DestroyBanner(adUnitId); }

private:
    std::shared_ptr<Loaders::IAdsLoader> _adsLoader;
    std::shared_ptr<Adapter::IAdsAdapter> _adsAdapter;
    std::shared_ptr<Adapter::IInitializer> _adapterInitializer;
    // Declared last, so it is destroyed first, while the loader, adapter and initializer pointers
    // above are still held.
    std::vector<core::Subscription> _subscriptions;
};

}  // namespace Ads::Units
