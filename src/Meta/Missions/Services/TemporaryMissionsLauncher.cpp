/*
 * Watches for the moment when the temporary missions may begin. Hub reports serve purely as a
 * signal to look again: their type, amount and arguments are ignored, and the answer comes from
 * the base missions' record of completed quests.
 */
#include "Meta/Missions/Services/TemporaryMissionsLauncher.h"

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Missions/Services/BaseMissionsService.h"
#include "Meta/Missions/Services/TemporaryMissionsService.h"
#include "Meta/Quests/Configs/MissionsConfig.h"
#include "Meta/Quests/Services/QuestsWrapper.h"

#include <stdexcept>
#include <utility>

namespace Meta::Missions::Services {

TemporaryMissionsLauncher::TemporaryMissionsLauncher(
    std::shared_ptr<const Quests::Configs::MissionsConfig> missions,
    std::shared_ptr<Quests::Services::QuestsWrapper> quests, std::shared_ptr<BaseMissionsService> baseMissions,
    std::shared_ptr<TemporaryMissionsService> temporaryMissions,
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile)
    : _missions(std::move(missions)), _quests(std::move(quests)), _baseMissions(std::move(baseMissions)),
      _temporaryMissions(std::move(temporaryMissions)), _profile(std::move(profile)) {
    if (!_missions || !_quests || !_baseMissions || !_temporaryMissions || !_profile)
        throw std::invalid_argument("TemporaryMissionsLauncher misses one of its services");
}

void TemporaryMissionsLauncher::Initialize() {
    _listening = _quests->OnCheckProgress().Subscribe(
        [this](Quests::QuestType, float, const Quests::Data::QuestArguments&) { Check(); });
    // The subscription brings future reports only, so a launch mission completed in an earlier
    // session is caught here.
    Check();
}

void TemporaryMissionsLauncher::Dispose() { _listening.Reset(); }

void TemporaryMissionsLauncher::Check() {
    const auto& launch = _missions->QuestForTemporaryMissionsLaunch();
    // With the flag set, later reports stop here and EnableMissions is not raised again; without a
    // configured launch quest nothing is ever switched on.
    if (_profile->IsTemporaryMissionsEnabled() || !launch) return;
    if (_baseMissions->IsMissionComplete(launch->id)) _temporaryMissions->EnableMissions();
}

}  // namespace Meta::Missions::Services
