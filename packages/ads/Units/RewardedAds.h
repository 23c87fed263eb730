/*
 * Binds the shared full-screen unit to the adapter's rewarded events and show call, and adds one
 * subscription that the other format lacks. The base's Initialize calls SubscribeMore, so the
 * reward is wired before the loader starts.
 */
#pragma once

#include "packages/ads/Units/FullscreenAdsUnit.h"
#include "packages/ads/Units/IRewardedAds.h"
#include "platform/di/Args.h"

namespace Ads::Units {

/// The rewarded ad unit; also passes the reward on.
class RewardedAds final : public FullscreenAdsUnit<IRewardedAds> {
public:
    using Inject = di::Args<std::shared_ptr<Loaders::IAdsLoader>, std::shared_ptr<Adapter::IAdsAdapter>,
                            std::shared_ptr<Adapter::IInitializer>>;
    // The braced list fills Format by position, and three of its entries share a type, so the
    // compiler does not catch a wrong order.
    RewardedAds(std::shared_ptr<Loaders::IAdsLoader> loader, std::shared_ptr<Adapter::IAdsAdapter> adapter,
                std::shared_ptr<Adapter::IInitializer> initializer)
        : FullscreenAdsUnit({&Adapter::IAdsAdapter::OnRewardedAdFailedToDisplay,
                             &Adapter::IAdsAdapter::OnRewardedAdHidden, &Adapter::IAdsAdapter::OnRewardedAdDisplayed,
                             &Adapter::IAdsAdapter::OnRewardedAdClicked, &Adapter::IAdsAdapter::ShowRewarded},
                            std::move(loader), std::move(adapter), std::move(initializer)) {}

protected:
    // Keep hands the subscription to the base, whose Dispose ends it together with the display
    // events.
    void SubscribeMore(Adapter::IAdsAdapter& adapter) override {
        Keep(adapter.OnRewardedAdReceivedReward.Subscribe(
            [this](const std::string& id, const sdk::Reward& reward, const sdk::AdInfo& info) {
                OnReceivedReward(id, reward, info);
            }));
    }
};

}  // namespace Ads::Units
