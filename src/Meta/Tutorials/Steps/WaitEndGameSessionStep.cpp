/*
 * Polls the saved level result in the user profile on Tick and completes the step once it is
 * something other than None.
 */
#include "Meta/Tutorials/Steps/WaitEndGameSessionStep.h"

#include "Game/LevelCompletion/Data/LevelResultSaveData.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Steps {

WaitEndGameSessionStep::WaitEndGameSessionStep(
    std::shared_ptr<Configs::TutorialConfig> config,
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile)
    : TutorialStepBase(std::move(config)), _profile(std::move(profile)) {
    if (!_profile) throw std::invalid_argument("WaitEndGameSessionStep needs the profile");
}

void WaitEndGameSessionStep::Tick() {
    // Any result other than None counts, whatever the outcome; a result already present completes
    // the step at the first Tick.
    if (_profile->LevelResultData().LevelResult() != Game::LevelCompletion::LevelResult::None) SetCompleted();
}

}  // namespace Meta::Tutorials::Steps
