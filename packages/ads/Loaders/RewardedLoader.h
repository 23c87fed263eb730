/*
 * Supplies the rewarded format to BaseAdsLoader, which does the subscribing, loading and retrying
 * through the member pointers given here.
 */
#pragma once

#include "packages/ads/Loaders/BaseAdsLoader.h"
#include "platform/di/Args.h"

#include <utility>

namespace Ads::Loaders {

/// Loads the configured rewarded ad unit.
class RewardedLoader final : public BaseAdsLoader {
public:
    using Inject = di::Args<std::shared_ptr<Adapter::IAdsAdapter>, std::shared_ptr<RetryHelper>,
                            std::shared_ptr<Configs::IAdsConfigProvider>>;
    // The pointers are applied later to the adapter and config passed alongside, so the ad unit id
    // is read at each Load and not stored here.
    RewardedLoader(std::shared_ptr<Adapter::IAdsAdapter> adapter, std::shared_ptr<RetryHelper> retryHelper,
                   std::shared_ptr<Configs::IAdsConfigProvider> config)
        : BaseAdsLoader({"Start loading rewarded", "Rewarded is loaded by : ",
                         &Adapter::IAdsAdapter::OnRewardedAdLoaded, &Adapter::IAdsAdapter::OnRewardedAdLoadFailed,
                         &Adapter::IAdsAdapter::LoadRewarded, &Configs::IAdsConfigProvider::GetRewardedAdUnit},
                        std::move(adapter), std::move(retryHelper), std::move(config)) {}
};

}  // namespace Ads::Loaders
