/*
 * Brings each rewarded-video cooldown in the profile up to the current time, at start and on every
 * tick, then reports those that ended.
 */
#include "Meta/Shop/Services/ShopTimeManager.h"

#include "GameTime/Services/TimeService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"

#include <stdexcept>

namespace Meta::Shop::Services {

ShopTimeManager::ShopTimeManager(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                                 std::shared_ptr<GameTime::Services::TimeService> time)
    : _profile(std::move(profile)) {
    if (!_profile) throw std::invalid_argument("ShopTimeManager needs the profile");
    // A missing time service is accepted, unlike a missing profile: the clock then reads 0.
    _clock = [time = std::move(time)] { return time ? time->GetUtcNowTimeInSeconds() : 0.0; };
}

void ShopTimeManager::UpdateRVCooldowns() {
    const double now = _clock();
    // Two cooldowns ending in the same pass raise the event twice.
    int over = 0;
    for (auto& [id, process] : _profile->ShopData().RVCooldowns())
        if (process.CatchUp(now)) ++over;
    // Raised after the walk, so a listener may start a new cooldown.
    for (; over > 0; --over) _onCooldownOver.Raise();
}

}  // namespace Meta::Shop::Services
