#pragma once

#include "Meta/Tutorials/Configs/ModuleDeployTutorialConfig.h"
#include "Meta/Tutorials/Steps/FocusOnMechanicWithDialogueStep.h"

namespace Meta::Tutorials::Scenarios::ModuleDeploy {

/// Points at the lobby's Modules button while the robot talks about the drone. The lobby
/// stays locked after it.
class FocusOnModuleMechanicStep final
    : public Steps::FocusOnMechanicWithDialogueStep<Configs::ModuleDeployTutorialConfig> {
public:
    using FocusOnMechanicWithDialogueStep::FocusOnMechanicWithDialogueStep;

    void End() override {
        FocusOnMechanicWithDialogueStep::End();
        // Its button too: the modules window it opened is what the player uses next.
        Lobby().MakeInteractive(false);
    }

protected:
    LockButton::FeatureType FeatureType() const override { return LockButton::FeatureType::Modules; }
    std::shared_ptr<const Dialogues::Configs::DialogueConfig> Dialogue() const override {
        return Config().DroneUpgradeDialogue;
    }
    void RunClickAnimation(Hud::View::TutorialClickAnimation& animation) override {
        animation.StartAngle = Config().ClickAnimationStartAngle;
        animation.EndAngle = Config().ClickAnimationEndAngle;
        animation.ReversePointer();
        animation.Run();
    }
};

}  // namespace Meta::Tutorials::Scenarios::ModuleDeploy
