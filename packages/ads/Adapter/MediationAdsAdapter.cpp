/*
 * Bridges the mediation SDK and the ads code in both directions. Starting the adapter first ties
 * the SDK's callbacks to the adapter's own events through Forward, then hands over the key and
 * starts the SDK, so callbacks flow from the SDK through a forwarding lambda to whoever subscribed
 * to the adapter. The vector of subscriptions holds these ties; clearing it cuts them all at once.
 * Showing a banner is the one operation here that needs several SDK calls in a row.
 */
#include "packages/ads/Adapter/MediationAdsAdapter.h"

#include <stdexcept>
#include <utility>

namespace Ads::Adapter {

namespace {

// Re-raises every call of `from` on `to` with the same arguments.
template <class... A>
core::Subscription Forward(core::Event<A...>& from, core::Event<A...>& to) {
    // The lambda keeps a reference to the target event, so that event must outlive the
    // subscription. It does here: the events belong to the base class and are destroyed after the
    // derived class's subscriptions. Arguments arrive by value, so they can be moved on.
    return from.Subscribe([&to](A... args) { to.Raise(std::move(args)...); });
}

}  // namespace

MediationAdsAdapter::MediationAdsAdapter(std::shared_ptr<Configs::IAdsConfigProvider> config,
                                         std::shared_ptr<sdk::IMediationSdk> sdk)
    : _adsConfigProvider(std::move(config)), _sdk(std::move(sdk)) {
    if (!_adsConfigProvider || !_sdk) throw std::invalid_argument("MediationAdsAdapter needs the config and the SDK");
}

void MediationAdsAdapter::Subscribe() {
    // A second start replaces the subscriptions: doubled ones would deliver every
    // callback twice.
    _subscriptions.clear();
    auto& c = _sdk->Callbacks();
    auto add = [this](core::Subscription s) { _subscriptions.push_back(std::move(s)); };
    add(Forward(c.OnSdkInitialized, OnSdkInitialize));
    add(Forward(c.OnInterstitialLoaded, OnInterstitialLoaded));
    add(Forward(c.OnInterstitialLoadFailed, OnInterstitialLoadFailed));
    add(Forward(c.OnInterstitialAdFailedToDisplay, OnInterstitialAdFailedToDisplay));
    add(Forward(c.OnInterstitialHidden, OnInterstitialHidden));
    add(Forward(c.OnInterstitialDisplayed, OnInterstitialDisplayed));
    add(Forward(c.OnInterstitialClicked, OnInterstitialClicked));
    add(Forward(c.OnInterstitialRevenuePaid, OnInterstitialAdRevenuePaid));
    add(Forward(c.OnRewardedAdLoaded, OnRewardedAdLoaded));
    add(Forward(c.OnRewardedAdLoadFailed, OnRewardedAdLoadFailed));
    add(Forward(c.OnRewardedAdFailedToDisplay, OnRewardedAdFailedToDisplay));
    add(Forward(c.OnRewardedAdDisplayed, OnRewardedAdDisplayed));
    add(Forward(c.OnRewardedAdClicked, OnRewardedAdClicked));
    add(Forward(c.OnRewardedAdHidden, OnRewardedAdHidden));
    add(Forward(c.OnRewardedAdReceivedReward, OnRewardedAdReceivedReward));
    add(Forward(c.OnRewardedAdRevenuePaid, OnRewardedAdRevenuePaid));
    add(Forward(c.OnBannerAdLoaded, OnBannerAdLoaded));
    add(Forward(c.OnBannerAdLoadFailed, OnBannerAdLoadFailed));
    add(Forward(c.OnBannerAdClicked, OnBannerAdClicked));
    add(Forward(c.OnBannerAdRevenuePaid, OnBannerAdRevenuePaid));
    add(Forward(c.OnBannerAdExpanded, OnBannerAdExpanded));
    add(Forward(c.OnBannerAdCollapsed, OnBannerAdCollapsed));
}

void MediationAdsAdapter::Initialize(const std::string& appId) {
    // Subscribing comes before InitializeSdk so that the initialised callback finds its forwarder
    // in place. The key and the other settings are likewise given before the start.
    Subscribe();
    _sdk->SetSdkKey(_adsConfigProvider->GetAdapterSdkKey());
    _sdk->SetUserId(appId);
    _sdk->SetInvokeEventsOnMainThread(true);
    _sdk->InitializeSdk();
}

void MediationAdsAdapter::Initialize() {
    Subscribe();
    _sdk->SetSdkKey(_adsConfigProvider->GetAdapterSdkKey());
    _sdk->InitializeSdk();
}

void MediationAdsAdapter::ShowBanner(const std::string& adUnitId) {
    const auto color = _adsConfigProvider->GetBannerBackgroundColor();
    // The two position lists name the same nine places in the same order.
    _sdk->CreateBanner(adUnitId, static_cast<sdk::BannerPosition>(_adsConfigProvider->GetBannerPosition()));
    // The colour and the show call find the banner by its ad unit id, so both follow its creation;
    // the colour is set first so that the banner appears with it.
    _sdk->SetBannerBackgroundColor(adUnitId, color.r, color.g, color.b, color.a);
    _sdk->ShowBanner(adUnitId);
}

}  // namespace Ads::Adapter
