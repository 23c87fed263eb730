/*
 * Declares a polling step that overrides only Tick and reads the level result through the shared
 * profile, with no subscription to any event.
 */
#pragma once

#include "Meta/Tutorials/Base/TutorialStepBase.h"
#include "Meta/Tutorials/Configs/TutorialConfig.h"
#include "platform/di/Args.h"

#include <memory>

namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}

namespace Meta::Tutorials::Steps {

/// Completes at the first Tick at which the run has a result.
class WaitEndGameSessionStep final : public Base::TutorialStepBase<Configs::TutorialConfig> {
public:
    using Inject = di::Args<std::shared_ptr<Configs::TutorialConfig>,
                            std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>>;
    WaitEndGameSessionStep(std::shared_ptr<Configs::TutorialConfig> config,
                           std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile);

    // Reads the result afresh from the profile, so nothing is remembered between Ticks.
    void Tick() override;

private:
    // Checked for null in the constructor, so Tick uses it without a test.
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
};

}  // namespace Meta::Tutorials::Steps
