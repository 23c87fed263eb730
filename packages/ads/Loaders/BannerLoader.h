/*
 * Sets up BaseAdsLoader for banners by handing it the banner's log texts, adapter events, load
 * call and ad unit getter; loading, readiness and retries run in the base.
 */
#pragma once

#include "packages/ads/Loaders/BaseAdsLoader.h"
#include "platform/di/Args.h"

#include <utility>

namespace Ads::Loaders {

/// Loads the configured banner ad unit.
class BannerLoader final : public BaseAdsLoader {
public:
    using Inject = di::Args<std::shared_ptr<Adapter::IAdsAdapter>, std::shared_ptr<RetryHelper>,
                            std::shared_ptr<Configs::IAdsConfigProvider>>;
    // The braces fill Format by position. Another format's event would still compile, and this
    // loader's ready flag would then follow the wrong ad.
    BannerLoader(std::shared_ptr<Adapter::IAdsAdapter> adapter, std::shared_ptr<RetryHelper> retryHelper,
                 std::shared_ptr<Configs::IAdsConfigProvider> config)
        : BaseAdsLoader({"Start loading banner...", "Banner is loaded by : ", &Adapter::IAdsAdapter::OnBannerAdLoaded,
                         &Adapter::IAdsAdapter::OnBannerAdLoadFailed, &Adapter::IAdsAdapter::LoadBanner,
                         &Configs::IAdsConfigProvider::GetBannerAdUnit},
                        std::move(adapter), std::move(retryHelper), std::move(config)) {}
};

}  // namespace Ads::Loaders
