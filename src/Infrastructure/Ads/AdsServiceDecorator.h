#pragma once

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "packages/ads/IAdsService.h"
#include "packages/ads/ShowRules/ICanShowAdsService.h"
#include "platform/di/Args.h"

#include <memory>
#include <string>
#include <vector>

namespace Infrastructure::Ads {

/// What every user of the ads gets: the no-ads flag and the show rules decide before the
/// ads service shows anything. Its own answers (a no-ads player's true, a refusal's
/// false) come on the next frame like an ad's, never inside the request.
class AdsServiceDecorator final : public ::Ads::IAdsService {
public:
    using Inject = di::Args<std::shared_ptr<::Ads::IAdsService>, std::shared_ptr<::Ads::ShowRules::ICanShowAdsService>,
                            std::shared_ptr<UserProfile::ExtendedUserProfile>>;
    AdsServiceDecorator(std::shared_ptr<::Ads::IAdsService> adsService,
                        std::shared_ptr<::Ads::ShowRules::ICanShowAdsService> canShow,
                        std::shared_ptr<UserProfile::ExtendedUserProfile> profile);

    void Initialize(const std::string& appId) override;
    void Initialize() override;
    void Dispose() override;
    void SetHasUserConsent(bool hasConsent) override { _adsService->SetHasUserConsent(hasConsent); }
    void ShowInterstitial(const std::string& placement, std::function<void(bool)> onResult) override;
    void ShowRewarded(const std::string& placement, std::function<void(bool)> onResult) override;
    void ShowBanner(const std::string& placement, std::function<void(bool)> onResult) override;
    void DestroyBanner() override { _adsService->DestroyBanner(); }
    void ResetAdsTimer() override { _adsService->ResetAdsTimer(); }
    bool IsInterReady() const override { return _adsService->IsInterReady(); }
    bool IsRewardedReady() const override { return _adsService->IsRewardedReady(); }
    bool IsBannerReady() const override { return _adsService->IsBannerReady(); }

    /// The decorated service.
    const std::shared_ptr<::Ads::IAdsService>& Inner() const { return _adsService; }

private:
    void Subscribe();

    std::shared_ptr<::Ads::IAdsService> _adsService;
    std::shared_ptr<::Ads::ShowRules::ICanShowAdsService> _canShowAdsService;
    std::shared_ptr<UserProfile::ExtendedUserProfile> _userProfile;
    std::vector<core::Subscription> _subscriptions;
};

}  // namespace Infrastructure::Ads
