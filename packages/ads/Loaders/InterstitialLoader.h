/*
 * Ties the shared loading and retry logic of BaseAdsLoader to the interstitial members of the
 * adapter and the config, adding no state of its own.
 */
#pragma once

#include "packages/ads/Loaders/BaseAdsLoader.h"
#include "platform/di/Args.h"

#include <utility>

namespace Ads::Loaders {

/// Loads the configured interstitial ad unit.
class InterstitialLoader final : public BaseAdsLoader {
public:
    using Inject = di::Args<std::shared_ptr<Adapter::IAdsAdapter>, std::shared_ptr<RetryHelper>,
                            std::shared_ptr<Configs::IAdsConfigProvider>>;
    // Inject repeats these parameter types in the same order, so change both together. The two
    // texts in the braces have one type, and swapping them would compile unnoticed.
    InterstitialLoader(std::shared_ptr<Adapter::IAdsAdapter> adapter, std::shared_ptr<RetryHelper> retryHelper,
                       std::shared_ptr<Configs::IAdsConfigProvider> config)
        : BaseAdsLoader({"Start loading interstitial", "Interstitial is loaded by : ",
                         &Adapter::IAdsAdapter::OnInterstitialLoaded, &Adapter::IAdsAdapter::OnInterstitialLoadFailed,
                         &Adapter::IAdsAdapter::LoadInterstitial, &Configs::IAdsConfigProvider::GetInterstitialAdUnit},
                        std::move(adapter), std::move(retryHelper), std::move(config)) {}
};

}  // namespace Ads::Loaders
