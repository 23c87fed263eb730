#pragma once

#include "Meta/Tutorials/Configs/TutorialConfig.h"
#include "Meta/Tutorials/Steps/UnlockMechanicStep.h"

namespace Meta::Tutorials::Steps {

/// Unlocks the modules button of the lobby.
class UnlockModuleMechanicStep final : public UnlockMechanicStep<Configs::TutorialConfig> {
public:
    using UnlockMechanicStep::UnlockMechanicStep;

protected:
    LockButton::FeatureType FeatureType() const override { return LockButton::FeatureType::Modules; }
};

}  // namespace Meta::Tutorials::Steps
