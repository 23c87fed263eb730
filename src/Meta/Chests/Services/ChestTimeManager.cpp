#include "Meta/Chests/Services/ChestTimeManager.h"

#include "GameTime/Services/TimeService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Meta::Chests::Services {

ChestTimeManager::ChestTimeManager(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                                   std::shared_ptr<GameTime::Services::TimeService> time)
    : _profile(std::move(profile)) {
    if (!_profile) throw std::invalid_argument("ChestTimeManager needs the profile");
    _clock = [time = std::move(time)] { return time ? time->GetUtcNowTimeInSeconds() : 0.0; };
}

void ChestTimeManager::Tick() {
    const double now = _clock();
    std::vector<std::string> over;
    for (auto& [id, process] : _profile->MetaData().ChestData().RVCooldowns()) {
        if (!(process.LeftTime > 0)) continue;
        const double elapsed = now - process.LastUpdateDate;
        if (!(elapsed > 0)) continue;  // no time, or a clock set back: keep the last stamp
        process.LastUpdateDate = now;
        process.LeftTime = std::max(0.f, static_cast<float>(process.LeftTime) - static_cast<float>(elapsed));
        if (process.LeftTime == 0) over.push_back(id);
    }
    // Raised after the walk, so a listener may start a new cooldown.
    for (const auto& id : over) _onCooldownOver.Raise(id);
}

}  // namespace Meta::Chests::Services
