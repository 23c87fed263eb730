#pragma once

#include "Meta/Tutorials/Configs/TutorialConfig.h"
#include "Meta/Tutorials/Steps/UnlockMechanicStep.h"

namespace Meta::Tutorials::Steps {

/// Unlocks the shop button of the lobby.
class UnlockShopMechanicStep final : public UnlockMechanicStep<Configs::TutorialConfig> {
public:
    using UnlockMechanicStep::UnlockMechanicStep;

protected:
    LockButton::FeatureType FeatureType() const override { return LockButton::FeatureType::Shop; }
};

}  // namespace Meta::Tutorials::Steps
