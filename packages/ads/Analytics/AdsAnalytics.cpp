/*
 * Takes the collaborators of the ad statistics sender and refuses to be built without any one of
 * them. The send methods can therefore use the events and the config without null checks of their
 * own.
 */
#include "packages/ads/Analytics/AdsAnalytics.h"

#include <stdexcept>
#include <utility>

namespace Ads::Analytics {

AdsAnalytics::AdsAnalytics(std::shared_ptr<Events::VideoAdsAvailableEvent> videoAvailable,
                           std::shared_ptr<Events::VideoAdsStartedEvent> videoStarted,
                           std::shared_ptr<Events::VideoAdsWatchEvent> videoWatch,
                           std::shared_ptr<Events::InterAdsAvailableEvent> interAvailable,
                           std::shared_ptr<Events::InterAdsStartedEvent> interStarted,
                           std::shared_ptr<Events::InterAdsWatchEvent> interWatch,
                           std::shared_ptr<Events::BannerAdsWatchEvent> bannerWatch,
                           std::shared_ptr<Configs::AdsModuleConfig> config)
    : _videoAvailable(std::move(videoAvailable)), _videoStarted(std::move(videoStarted)),
      _videoWatch(std::move(videoWatch)), _interAvailable(std::move(interAvailable)),
      _interStarted(std::move(interStarted)), _interWatch(std::move(interWatch)), _bannerWatch(std::move(bannerWatch)),
      _config(std::move(config)) {
    // The members are tested, not the parameters: after the moves above, the parameters are null
    // even when valid pointers were passed. Throwing here makes an incomplete setup show at
    // construction instead of at the first ad event.
    if (!_videoAvailable || !_videoStarted || !_videoWatch || !_interAvailable || !_interStarted || !_interWatch ||
        !_bannerWatch || !_config)
        throw std::invalid_argument("AdsAnalytics needs its seven events and the ads config");
}

}  // namespace Ads::Analytics
