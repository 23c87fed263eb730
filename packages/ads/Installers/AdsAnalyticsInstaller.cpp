/*
 * Fills the container with the ad statistics: BindEvent pairs an event with the one payload class
 * meant for it, and InstallBindings lists the seven pairs before AdsAnalytics. Banners have a
 * watch event alone, while video and interstitial also have available and started ones.
 */
#include "packages/ads/Installers/AdsAnalyticsInstaller.h"

#include "packages/ads/Analytics/AdsAnalytics.h"
#include "packages/ads/Analytics/Payloads/BannerAdsWatchPayload.h"
#include "packages/ads/Analytics/Payloads/InterAdsAvailablePayload.h"
#include "packages/ads/Analytics/Payloads/InterAdsStartedPayload.h"
#include "packages/ads/Analytics/Payloads/InterAdsWatchPayload.h"
#include "packages/ads/Analytics/Payloads/VideoAdsAvailablePayload.h"
#include "packages/ads/Analytics/Payloads/VideoAdsStartedPayload.h"
#include "packages/ads/Analytics/Payloads/VideoAdsWatchPayload.h"
#include "platform/di/Container.h"

namespace Ads::Installers {

namespace {

template <class TPayload, class TEvent>
void BindEvent(di::Container& container) {
    // Every payload is bound to the same interface, so the WhenInjectedInto condition is what
    // picks the right one for each event. The leading :: is needed because plain Analytics here
    // means Ads::Analytics.
    container.Bind<::Analytics::Commands::IPayload>().template To<TPayload>().template WhenInjectedInto<TEvent>();
    container.Bind<TEvent>();
}

}  // namespace

// In this order.
void AdsAnalyticsInstaller::InstallBindings(di::Container& container) {
    using namespace Analytics::Payloads;
    using namespace Analytics::Events;
    BindEvent<VideoAdsAvailablePayload, VideoAdsAvailableEvent>(container);
    BindEvent<InterAdsAvailablePayload, InterAdsAvailableEvent>(container);
    BindEvent<VideoAdsStartedPayload, VideoAdsStartedEvent>(container);
    BindEvent<InterAdsStartedPayload, InterAdsStartedEvent>(container);
    BindEvent<VideoAdsWatchPayload, VideoAdsWatchEvent>(container);
    BindEvent<InterAdsWatchPayload, InterAdsWatchEvent>(container);
    BindEvent<BannerAdsWatchPayload, BannerAdsWatchEvent>(container);
    container.Bind<Analytics::AdsAnalytics>();
}

}  // namespace Ads::Installers
