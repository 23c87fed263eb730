#pragma once

#include "packages/ads/Common/NextFrameCallback.h"
#include "packages/ads/IAdsService.h"

#include <string>
#include <utility>
#include <vector>

namespace Tests {

/// An ads service that does nothing but what a test overrides (ShowRewarded at least).
class AdsServiceBase : public Ads::IAdsService {
public:
    void Initialize(const std::string&) override {}
    void Initialize() override {}
    void Dispose() override {}
    void SetHasUserConsent(bool) override {}
    void ShowInterstitial(const std::string&, std::function<void(bool)> onResult) override {
        Ads::Common::CallNextFrame(std::move(onResult), false);
    }
    void ShowBanner(const std::string&, std::function<void(bool)> onResult) override {
        Ads::Common::CallNextFrame(std::move(onResult), false);
    }
    void DestroyBanner() override {}
    void ResetAdsTimer() override {}
    bool IsInterReady() const override { return false; }
    bool IsRewardedReady() const override { return true; }
    bool IsBannerReady() const override { return false; }
};

/// Answers rewarded videos on the next frame with the scripted outcome (watched by
/// default), like a video that plays at once, and keeps the placements asked for.
class ScriptedAdsService final : public AdsServiceBase {
public:
    void ShowRewarded(const std::string& placement, std::function<void(bool)> onResult) override {
        _requests.push_back(placement);
        Ads::Common::CallNextFrame(std::move(onResult), _watched);
    }
    void SetRewardedOutcome(bool watched) { _watched = watched; }
    const std::vector<std::string>& RewardedRequests() const { return _requests; }

private:
    bool _watched = true;
    std::vector<std::string> _requests;
};

}  // namespace Tests
