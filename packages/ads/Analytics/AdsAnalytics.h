/*
 * Gives ad code one method for each statistics event, so callers know neither event names nor
 * parameters. A call reads the event's name from the shared config and passes it to that event's
 * command, which was built with its own payload. Nothing about the ad is passed in, so the state
 * behind the payload has to be up to date before the send method is called.
 */
#pragma once

#include "packages/ads/Analytics/Events/BannerAdsWatchEvent.h"
#include "packages/ads/Analytics/Events/InterAdsAvailableEvent.h"
#include "packages/ads/Analytics/Events/InterAdsStartedEvent.h"
#include "packages/ads/Analytics/Events/InterAdsWatchEvent.h"
#include "packages/ads/Analytics/Events/VideoAdsAvailableEvent.h"
#include "packages/ads/Analytics/Events/VideoAdsStartedEvent.h"
#include "packages/ads/Analytics/Events/VideoAdsWatchEvent.h"
#include "packages/ads/Configs/AdsModuleConfig.h"
#include "platform/di/Args.h"

#include <memory>

namespace Ads::Analytics {

/// Sends the ad statistics events under the names of the ads config, never buffered.
class AdsAnalytics {
public:
    using Inject =
        di::Args<std::shared_ptr<Events::VideoAdsAvailableEvent>, std::shared_ptr<Events::VideoAdsStartedEvent>,
                 std::shared_ptr<Events::VideoAdsWatchEvent>, std::shared_ptr<Events::InterAdsAvailableEvent>,
                 std::shared_ptr<Events::InterAdsStartedEvent>, std::shared_ptr<Events::InterAdsWatchEvent>,
                 std::shared_ptr<Events::BannerAdsWatchEvent>, std::shared_ptr<Configs::AdsModuleConfig>>;
    // Parameters come in the same order as the types in Inject; change both together. Any null
    // pointer throws std::invalid_argument.
    AdsAnalytics(std::shared_ptr<Events::VideoAdsAvailableEvent> videoAvailable,
                 std::shared_ptr<Events::VideoAdsStartedEvent> videoStarted,
                 std::shared_ptr<Events::VideoAdsWatchEvent> videoWatch,
                 std::shared_ptr<Events::InterAdsAvailableEvent> interAvailable,
                 std::shared_ptr<Events::InterAdsStartedEvent> interStarted,
                 std::shared_ptr<Events::InterAdsWatchEvent> interWatch,
                 std::shared_ptr<Events::BannerAdsWatchEvent> bannerWatch,
                 std::shared_ptr<Configs::AdsModuleConfig> config);

    // The name is looked up in the config at each send and not copied at construction, so the
    // config object must stay alive, which the shared pointer ensures. The false argument is what
    // keeps the event out of the buffer.
    void SendVideoAdsAvailableEvent() { _videoAvailable->Execute(_config->VideoAvailableEventName, false); }
    void SendVideoAdsStartedEvent() { _videoStarted->Execute(_config->VideoStartedEventName, false); }
    void SendVideoAdsWatchEvent() { _videoWatch->Execute(_config->VideoWatchEventName, false); }
    void SendInterstitialAvailableEvent() { _interAvailable->Execute(_config->InterstitialAvailableEventName, false); }
    void SendInterstitialStartedEvent() { _interStarted->Execute(_config->InterstitialStartedEventName, false); }
    void SendInterstitialWatchEvent() { _interWatch->Execute(_config->InterstitialWatchEventName, false); }
    void SendBannerAdsWatchEvent() { _bannerWatch->Execute(_config->BannerWatchEventName, false); }

private:
    // Each command is a distinct type, so a mix-up between two of them in the constructor call
    // fails to compile. The constructor guarantees that none is null.
    std::shared_ptr<Events::VideoAdsAvailableEvent> _videoAvailable;
    std::shared_ptr<Events::VideoAdsStartedEvent> _videoStarted;
    std::shared_ptr<Events::VideoAdsWatchEvent> _videoWatch;
    std::shared_ptr<Events::InterAdsAvailableEvent> _interAvailable;
    std::shared_ptr<Events::InterAdsStartedEvent> _interStarted;
    std::shared_ptr<Events::InterAdsWatchEvent> _interWatch;
    std::shared_ptr<Events::BannerAdsWatchEvent> _bannerWatch;
    std::shared_ptr<Configs::AdsModuleConfig> _config;
};

}  // namespace Ads::Analytics
