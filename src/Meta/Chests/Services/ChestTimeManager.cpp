/*
 * Each tick reads the clock once, has every saved cooldown in the profile catch up to that time,
 * and then raises the ids of those that reported an end.
 */
#include "Meta/Chests/Services/ChestTimeManager.h"

#include "GameTime/Services/TimeService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"

#include <stdexcept>
#include <vector>

namespace Meta::Chests::Services {

ChestTimeManager::ChestTimeManager(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                                   std::shared_ptr<GameTime::Services::TimeService> time)
    : _profile(std::move(profile)) {
    if (!_profile) throw std::invalid_argument("ChestTimeManager needs the profile");
    // The time service may be null, unlike the profile; the clock then reads a constant 0.0. The
    // lambda shares ownership, so the service lives as long as this clock.
    _clock = [time = std::move(time)] { return time ? time->GetUtcNowTimeInSeconds() : 0.0; };
}

void ChestTimeManager::Tick() {
    const double now = _clock();
    std::vector<std::string> over;
    for (auto& [id, process] : _profile->MetaData().ChestData().RVCooldowns()) {
        if (process.CatchUp(now)) over.push_back(id);
    }
    // Raised after the walk, so a listener may start a new cooldown.
    for (const auto& id : over) _onCooldownOver.Raise(id);
}

}  // namespace Meta::Chests::Services
