/*
 * Turns the missions on, launches those on the config's list that have not begun yet, and
 * completes within the same Run call, with no waiting.
 */
#include "Meta/Tutorials/Scenarios/UpgradeFuel/StartAllTutorialQuestsStep.h"

#include "Meta/Missions/Services/BaseMissionsService.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Scenarios::UpgradeFuel {

StartAllTutorialQuestsStep::StartAllTutorialQuestsStep(
    std::shared_ptr<Configs::UpgradeFuelTutorialConfig> config,
    std::shared_ptr<Missions::Services::BaseMissionsService> missions)
    : TutorialStepBase(std::move(config)), _missions(std::move(missions)) {
    if (!_missions) throw std::invalid_argument("StartAllTutorialQuestsStep needs the base missions");
}

void StartAllTutorialQuestsStep::Run() {
    TutorialStepBase::Run();
    // Comes before the loop, so that the missions are enabled by the time one is launched.
    _missions->EnableMissions();
    for (const auto& questId : Config().Quests) {
        // Keeps a repeated run from starting a quest twice: with one quest complete, one in
        // progress and one untouched, only the untouched one is launched.
        if (_missions->IsMissionComplete(questId) || _missions->IsMissionGoalReached(questId) ||
            _missions->IsMissionInProgress(questId))
            continue;
        _missions->LaunchMission(questId);
    }
    SetCompleted();
}

}  // namespace Meta::Tutorials::Scenarios::UpgradeFuel
