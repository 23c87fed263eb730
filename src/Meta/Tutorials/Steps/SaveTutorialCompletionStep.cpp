/*
 * Marks the configured tutorial's id as completed in the user profile and finishes within the same
 * Run.
 */
#include "Meta/Tutorials/Steps/SaveTutorialCompletionStep.h"

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Steps {

SaveTutorialCompletionStep::SaveTutorialCompletionStep(
    std::shared_ptr<Configs::TutorialConfig> config,
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile)
    : TutorialStepBase(std::move(config)), _profile(std::move(profile)) {
    if (!_profile) throw std::invalid_argument("SaveTutorialCompletionStep needs the profile");
}

void SaveTutorialCompletionStep::Run() {
    TutorialStepBase::Run();
    // Marked before SetCompleted, so whatever reacts to the completion already finds the tutorial
    // recorded.
    _profile->TutorialsData().MarkAsCompleted(Config().Id);
    SetCompleted();
}

}  // namespace Meta::Tutorials::Steps
