/*
 * Declares the tutorial step that pairs a dialogue with a locked, shaded lobby. DialogableStep
 * supplies the dialogue side, and this class adds the two lobby effects around it. Run sets them,
 * and both End and OnDispose undo them, so each way out has to cover the same two things.
 */
#pragma once

#include "Meta/Tutorials/Configs/IronMiningStepOneTutorialConfig.h"
#include "Meta/Tutorials/Steps/DialogableStep.h"
#include "platform/di/Args.h"

#include <memory>

namespace Meta::Tutorials::Hud::Controllers {
class LobbyTutorialHUDController;
}
namespace Meta::Tutorials::Hud::Services {
class TutorialShadeService;
}

namespace Meta::Tutorials::Scenarios::IronMiningStepOne {

/// The robot explains the new quest over the shaded, locked lobby; completes when the
/// dialogue has played.
class NewExperienceDialogStep final : public Steps::DialogableStep<Configs::IronMiningStepOneTutorialConfig> {
public:
    using Inject = di::Args<std::shared_ptr<Configs::IronMiningStepOneTutorialConfig>,
                            std::shared_ptr<Dialogues::Services::IDialogueService>,
                            std::shared_ptr<Hud::Services::TutorialShadeService>,
                            std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController>>;
    // The parameters stand in the same order as the types in Inject. Throws std::invalid_argument
    // when the shade or the lobby is null.
    NewExperienceDialogStep(std::shared_ptr<Configs::IronMiningStepOneTutorialConfig> config,
                            std::shared_ptr<Dialogues::Services::IDialogueService> dialogues,
                            std::shared_ptr<Hud::Services::TutorialShadeService> shade,
                            std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby);

    void Run() override;
    void End() override;

protected:
    void OnDispose() override;

private:
    // Checked in the constructor, so the methods use both pointers without testing them.
    std::shared_ptr<Hud::Services::TutorialShadeService> _shade;
    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> _lobby;
};

}  // namespace Meta::Tutorials::Scenarios::IronMiningStepOne
