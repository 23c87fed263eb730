/*
 * Forwards the run's start and end stamps to the profile, which takes the current time itself;
 * each UpdatePlaytime replaces the end time, so the last call of a run decides it.
 */
#include "Analytics/Services/GamePlayTimeUpdater.h"

#include <stdexcept>
#include <utility>

namespace Analytics::Services {

GamePlayTimeUpdater::GamePlayTimeUpdater(std::shared_ptr<IAnalyticsProfile> profile) : _profile(std::move(profile)) {
    if (!_profile) throw std::invalid_argument("GamePlayTimeUpdater needs the profile");
}

void GamePlayTimeUpdater::SetStartLevelTime() { _profile->SetAnalyticsStartLevelTime(); }

void GamePlayTimeUpdater::UpdatePlaytime() { _profile->UpdateAnalyticsEndLevelTime(); }

}  // namespace Analytics::Services
