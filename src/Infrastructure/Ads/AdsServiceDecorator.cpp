/*
 * Puts the no-ads flag and the show rules in front of the wrapped ads service and raises that
 * service's show and hide events again as its own. A show request is either handed on together
 * with its callback, or answered here through CallNextFrame. Events are relayed only between
 * Initialize and Dispose, because the subscriptions live exactly that long.
 */
#include "Infrastructure/Ads/AdsServiceDecorator.h"

#include "packages/ads/Common/NextFrameCallback.h"

#include <stdexcept>
#include <utility>

namespace Infrastructure::Ads {

using ::Ads::Common::CallNextFrame;
using ::Ads::Enums::AdsType;

AdsServiceDecorator::AdsServiceDecorator(std::shared_ptr<::Ads::IAdsService> adsService,
                                         std::shared_ptr<::Ads::ShowRules::ICanShowAdsService> canShow,
                                         std::shared_ptr<UserProfile::ExtendedUserProfile> profile)
    : _adsService(std::move(adsService)), _canShowAdsService(std::move(canShow)), _userProfile(std::move(profile)) {
    // The methods below use all three pointers unchecked, so a null one is refused here.
    if (!_adsService || !_canShowAdsService || !_userProfile)
        throw std::invalid_argument("AdsServiceDecorator needs the ads service, the show rules and the profile");
}

void AdsServiceDecorator::Subscribe() {
    // A second Initialize replaces the earlier handlers; without this each event would be relayed
    // twice.
    _subscriptions.clear();
    _subscriptions.push_back(_adsService->OnShowRewarded.Subscribe([this] { OnShowRewarded(); }));
    _subscriptions.push_back(_adsService->OnHideRewarded.Subscribe([this] { OnHideRewarded(); }));
    _subscriptions.push_back(_adsService->OnShowInterstitial.Subscribe([this] { OnShowInterstitial(); }));
    _subscriptions.push_back(_adsService->OnHideInterstitial.Subscribe([this] { OnHideInterstitial(); }));
    // Revenue is not passed on: nothing in the game reads it.
    _subscriptions.push_back(
        _adsService->OnAdRevenuePaid.Subscribe([](::Ads::Enums::AdTypeId, std::string, sdk::AdInfo) {}));
}

void AdsServiceDecorator::Initialize(const std::string& appId) {
    // Subscribing comes first, so an event raised while the wrapped service initializes is relayed
    // too.
    Subscribe();
    _adsService->Initialize(appId);
}

void AdsServiceDecorator::Initialize() {
    Subscribe();
    _adsService->Initialize();
}

void AdsServiceDecorator::Dispose() {
    // The handlers capture this, so they are dropped first; whatever the wrapped service raises
    // while disposing is no longer relayed.
    _subscriptions.clear();
    _adsService->Dispose();
}

void AdsServiceDecorator::ShowRewarded(const std::string& placement, std::function<void(bool)> onResult) {
    // A no-ads player gets the reward without a video.
    if (_userProfile->HasNoAds()) return CallNextFrame(std::move(onResult), true);
    // Readiness is tested first, so the rules are not asked while no video is ready.
    if (_adsService->IsRewardedReady() && _canShowAdsService->CanShowAds(AdsType::Rewarded, placement))
        return _adsService->ShowRewarded(placement, std::move(onResult));
    CallNextFrame(std::move(onResult), false);
}

void AdsServiceDecorator::ShowInterstitial(const std::string& placement, std::function<void(bool)> onResult) {
    // True here means the caller may go on, not that an ad was seen.
    if (_userProfile->HasNoAds()) return CallNextFrame(std::move(onResult), true);
    if (_adsService->IsInterReady() && _canShowAdsService->CanShowAds(AdsType::Interstitial, placement))
        return _adsService->ShowInterstitial(placement, std::move(onResult));
    CallNextFrame(std::move(onResult), false);
}

void AdsServiceDecorator::ShowBanner(const std::string& placement, std::function<void(bool)> onResult) {
    // Readiness and the banner rule decide alone; if either fails, the caller gets false on the
    // next frame.
    if (_adsService->IsBannerReady() && _canShowAdsService->CanShowAds(AdsType::Banner, placement))
        return _adsService->ShowBanner(placement, std::move(onResult));
    CallNextFrame(std::move(onResult), false);
}

}  // namespace Infrastructure::Ads
