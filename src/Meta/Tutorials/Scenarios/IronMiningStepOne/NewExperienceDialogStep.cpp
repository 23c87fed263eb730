/*
 * Plays the new quest's dialogue with the lobby locked and shaded. Run puts up the dialogue, the
 * lock and the shade; the dialogue's end completes the step, and End takes the lock and the shade
 * away again.
 */
#include "Meta/Tutorials/Scenarios/IronMiningStepOne/NewExperienceDialogStep.h"

#include "Meta/Dialogues/View/DialogueWindow.h"
#include "Meta/Tutorials/Hud/Controllers/LobbyTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Scenarios::IronMiningStepOne {

NewExperienceDialogStep::NewExperienceDialogStep(std::shared_ptr<Configs::IronMiningStepOneTutorialConfig> config,
                                                 std::shared_ptr<Dialogues::Services::IDialogueService> dialogues,
                                                 std::shared_ptr<Hud::Services::TutorialShadeService> shade,
                                                 std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby)
    : DialogableStep(std::move(config), std::move(dialogues)), _shade(std::move(shade)), _lobby(std::move(lobby)) {
    if (!_shade || !_lobby) throw std::invalid_argument("NewExperienceDialogStep needs the shade and the lobby");
}

void NewExperienceDialogStep::Run() {
    DialogableStep::Run();
    // Without a configured dialogue the step completes at once and returns before the lobby is
    // locked or the shade fades in.
    if (!Config().NewExperienceDialogue) {
        SetCompleted();  // nothing to say
        return;
    }
    // Has to come before GetWindow below, which fetches the window this dialogue plays in.
    Say(Config().NewExperienceDialogue, [this] { SetCompleted(); });
    _lobby->MakeInteractive(false);
    _shade->FadeIn();
    _shade->Ignore(Dialogues().GetWindow());
}

void NewExperienceDialogStep::End() {
    DialogableStep::End();
    _shade->FadeOut();
    _lobby->MakeInteractive(true);
}

// Repeats End's cleanup, so a step disposed in the middle of the dialogue does not leave the lobby
// locked.
void NewExperienceDialogStep::OnDispose() {
    _shade->FadeOut();
    _lobby->MakeInteractive(true);
}

}  // namespace Meta::Tutorials::Scenarios::IronMiningStepOne
