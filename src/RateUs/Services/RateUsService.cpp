/*
 * Applies the player's answer to the saved profile: a rating ends the feature, while a closing
 * postpones it until the allowed number is used up. The profile holds all the changing state, so
 * the service itself remembers nothing between calls.
 */
#include "RateUs/Services/RateUsService.h"

#include "GameTime/Services/TimeService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "RateUs/Configs/RateUsConfig.h"
#include "RateUs/Services/IRateUsReviewLauncher.h"

#include <stdexcept>
#include <utility>

namespace RateUs::Services {

RateUsService::RateUsService(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                             std::shared_ptr<Configs::RateUsConfig> config,
                             std::shared_ptr<GameTime::Services::TimeService> time,
                             std::shared_ptr<IRateUsReviewLauncher> launcher)
    : _profile(std::move(profile)), _config(std::move(config)), _time(std::move(time)), _launcher(std::move(launcher)) {
    if (!_profile || !_config || !_time || !_launcher)
        throw std::invalid_argument("RateUsService is missing a collaborator");
}

tasks::Task<> RateUsService::LaunchReview(int32_t userReviewMark) {
    // With the default minimum of 5, a mark of 4 ends the feature without the store, and 5 opens
    // the page.
    if (userReviewMark < _config->minimalUserReviewMark) {
        DisableFeature();
        co_return;
    }
    auto launch = _launcher->LaunchReview();
    co_await launch;
    // Reached only if the launch succeeds; an exception from it leaves the feature enabled.
    DisableFeature();
}

void RateUsService::SetReshow() {
    _profile->IncrementShownCount();
    // With the default of 3, closings one and two each postpone by 86400 seconds and the third
    // disables.
    if (_profile->ShownCount() >= _config->reshowAmount) {
        DisableFeature();
        return;
    }
    _profile->SetNextDisplayTime(_time->GetUtcNowTimeInSeconds() + _config->reshowCooldownInSeconds);
}

void RateUsService::DisableFeature() { _profile->SetRateUsEnabled(false); }

}  // namespace RateUs::Services
