#pragma once

#include "Meta/Tutorials/Base/TutorialStepBase.h"
#include "Meta/Tutorials/Configs/TutorialConfig.h"
#include "platform/di/Args.h"

#include <memory>

namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}

namespace Meta::Tutorials::Steps {

/// Records the tutorial as completed before its last steps: from here on it never launches
/// again, also when the game is closed before those steps ran. Completes at once.
class SaveTutorialCompletionStep final : public Base::TutorialStepBase<Configs::TutorialConfig> {
public:
    using Inject = di::Args<std::shared_ptr<Configs::TutorialConfig>,
                            std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>>;
    SaveTutorialCompletionStep(std::shared_ptr<Configs::TutorialConfig> config,
                               std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile);

    void Run() override;

private:
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
};

}  // namespace Meta::Tutorials::Steps
