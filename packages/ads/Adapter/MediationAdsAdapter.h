#pragma once

#include "packages/ads/Adapter/IAdsAdapter.h"
#include "packages/ads/Configs/IAdsConfigProvider.h"
#include "platform/di/Args.h"
#include "platform/sdk/Mediation/IMediationSdk.h"

#include <memory>
#include <string>
#include <vector>

namespace Ads::Adapter {

/// IAdsAdapter over the mediation SDK: each operation is one SDK call, each SDK callback
/// is re-raised as the adapter event of the same meaning with the same arguments.
class MediationAdsAdapter final : public IAdsAdapter {
public:
    using Inject = di::Args<std::shared_ptr<Configs::IAdsConfigProvider>, std::shared_ptr<sdk::IMediationSdk>>;
    MediationAdsAdapter(std::shared_ptr<Configs::IAdsConfigProvider> config, std::shared_ptr<sdk::IMediationSdk> sdk);

    /// Subscribes to the SDK, sets its key and user id, asks for main-thread callbacks and
    /// starts its initialisation.
    void Initialize(const std::string& appId) override;
    /// The same without a user id or a thread request.
    void Initialize() override;
    void Dispose() override { _subscriptions.clear(); }

    void LoadInterstitial(const std::string& adUnitId) override { _sdk->LoadInterstitial(adUnitId); }
    void LoadRewarded(const std::string& adUnitId) override { _sdk->LoadRewardedAd(adUnitId); }
    void LoadBanner(const std::string& adUnitId) override { _sdk->LoadBanner(adUnitId); }
    void ShowInterstitial(const std::string& adUnitId) override { _sdk->ShowInterstitial(adUnitId, {}, {}); }
    void ShowRewarded(const std::string& adUnitId) override { _sdk->ShowRewardedAd(adUnitId, {}, {}); }
    void ShowBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override { _sdk->DestroyBanner(adUnitId); }
    void SetHasUserConsent(bool enable) override { _sdk->SetHasUserConsent(enable); }

private:
    void Subscribe();

    std::shared_ptr<Configs::IAdsConfigProvider> _adsConfigProvider;
    std::shared_ptr<sdk::IMediationSdk> _sdk;
    std::vector<core::Subscription> _subscriptions;
};

}  // namespace Ads::Adapter
