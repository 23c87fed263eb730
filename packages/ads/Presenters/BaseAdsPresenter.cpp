/*
 * Holds what the ad presenters share: starting and stopping the unit, linking its events to the
 * virtual handlers, and setting the next interstitial time. Derived classes call
 * SubscribeAdsEvents when they show an ad. The stored time is an absolute moment in the ads data,
 * so the last write wins.
 */
#include "packages/ads/Presenters/BaseAdsPresenter.h"

#include <stdexcept>
#include <utility>

namespace Ads::Presenters {

BaseAdsPresenter::BaseAdsPresenter(std::shared_ptr<Units::IAds> ads, Deps deps)
    : Ads(std::move(ads)), AdsData(std::move(deps.adsData)), PlayerLevelProvider(std::move(deps.playerLevelProvider)),
      Analytics(std::move(deps.analytics)), AnalyticsDataProvider(std::move(deps.analyticsDataProvider)),
      AdsConfigProvider(std::move(deps.adsConfigProvider)), Clock(std::move(deps.clock)) {
    // Checked once here, so the other methods use the pointers without tests.
    if (!Ads || !AdsData || !PlayerLevelProvider || !Analytics || !AnalyticsDataProvider || !AdsConfigProvider ||
        !Clock)
        throw std::invalid_argument("an ads presenter needs its unit, the ads data, statistics, config and clock");
}

void BaseAdsPresenter::Initialize(const std::string&) {
    throw std::logic_error("an ads presenter starts without an identity");
}

void BaseAdsPresenter::Initialize() {
    if (!IsEnabled()) return;
    Ads->Initialize();
    SetupFirstInterTimer();
}

void BaseAdsPresenter::Dispose() {
    if (!IsEnabled()) return;
    // Unsubscribed first, so that events raised while the unit stops do not reach the handlers.
    UnsubscribeAdsEvents();
    Ads->Dispose();
}

void BaseAdsPresenter::SetupFirstInterTimer() {
    // With the clock at 1000 and 60 configured, the next time becomes 1060.
    AdsData->SetNextInterTime(Now() + AdsConfigProvider->GetFirstInterTime());
}

void BaseAdsPresenter::SetupInterTimer() {
    AdsData->SetNextInterTime(Now() + AdsConfigProvider->GetTimeBetweenInterstitials());
}

// Adds to the kept list; a second call without UnsubscribeAdsEvents would run each handler twice
// per event.
void BaseAdsPresenter::SubscribeAdsEvents() {
    Keep(Ads->OnFailedToDisplay.Subscribe([this](const std::string& id, const sdk::ErrorInfo& error,
                                                 const sdk::AdInfo& info) { AdsFailedToDisplay(id, error, info); }));
    Keep(Ads->OnHidden.Subscribe([this](const std::string& id, const sdk::AdInfo& info) { AdsHidden(id, info); }));
    Keep(
        Ads->OnDisplayed.Subscribe([this](const std::string& id, const sdk::AdInfo& info) { AdsDisplayed(id, info); }));
    Keep(Ads->OnClicked.Subscribe([this](const std::string& id, const sdk::AdInfo& info) { AdsClicked(id, info); }));
}

void BaseAdsPresenter::UnsubscribeAdsEvents() { _subscriptions.clear(); }

}  // namespace Ads::Presenters
