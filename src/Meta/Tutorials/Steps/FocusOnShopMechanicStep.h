/*
 * Plugs the Shop feature into the shared mechanic-focus step and sets how its hand plays.
 */
#pragma once

#include "Meta/Tutorials/Configs/FreeModuleTutorialConfig.h"
#include "Meta/Tutorials/Steps/FocusOnMechanicStep.h"

namespace Meta::Tutorials::Steps {

/// Points at the lobby's Shop button with a mirrored hand.
class FocusOnShopMechanicStep final : public FocusOnMechanicStep<Configs::FreeModuleTutorialConfig> {
public:
    using FocusOnMechanicStep::FocusOnMechanicStep;

protected:
    LockButton::FeatureType FeatureType() const override { return LockButton::FeatureType::Shop; }
    // The end angle and the reversed pointer are set before Run, so the animation already has them
    // when it starts.
    void RunClickAnimation(Hud::View::TutorialClickAnimation& animation) override {
        animation.EndAngle = -60.f;
        animation.ReversePointer();
        animation.Run();
    }
};

}  // namespace Meta::Tutorials::Steps
