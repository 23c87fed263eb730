/*
 * Completes on whichever comes first, a merge or the closing of the modules window. A merge starts
 * the end dialogue and completes at once; AfterEndDialogue unlocks the lobby and fades the shade
 * when that dialogue is over. Closing the window does both straight away. The Completed() checks
 * keep a second event from acting again.
 */
#include "Meta/Tutorials/Scenarios/ModuleMerge/MergeStep.h"

#include "Meta/Dialogues/Core/AutoDialogue.h"
#include "Meta/Dialogues/View/DialogueWindow.h"
#include "Meta/Modules/Services/ModulesService.h"
#include "Meta/Modules/Transmitters/ModulesActionTransmitter.h"
#include "Meta/Tutorials/Hud/Controllers/LobbyTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/ModuleTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"
#include "Meta/Tutorials/Hud/View/TutorialHighlightArea.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Scenarios::ModuleMerge {

MergeStep::MergeStep(std::shared_ptr<Configs::ModuleMergeTutorialConfig> config,
                     std::shared_ptr<Dialogues::Services::IDialogueService> dialogues,
                     std::shared_ptr<Modules::Services::ModulesService> modulesService,
                     std::shared_ptr<Modules::Transmitters::ModulesActionTransmitter> actions,
                     std::shared_ptr<Hud::Controllers::ModuleTutorialHUDController> modules,
                     std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
                     std::shared_ptr<Hud::Services::TutorialShadeService> shade)
    : DialogableStep(std::move(config), std::move(dialogues)), _modulesService(std::move(modulesService)),
      _actions(std::move(actions)), _modules(std::move(modules)), _lobby(std::move(lobby)), _shade(std::move(shade)) {
    if (!_modulesService || !_actions || !_modules || !_lobby || !_shade)
        throw std::invalid_argument("MergeStep needs the modules, their window, the lobby and the shade");
}

void MergeStep::Run() {
    DialogableStep::Run();
    // Highlighted by the step before; taken away here at the end.
    _area = _modules->GetMergeAndInventoryHighlight();
    Keep(_modulesService->ModulesMerged().Subscribe([this] { OnMerged(); }));
    Keep(_actions->OnCloseWindowClick.Subscribe([this] { OnClosed(); }));
}

void MergeStep::OnMerged() {
    // Two merges in a row start one dialogue, not two.
    if (Completed()) return;
    // The step's own Say would drop its callback when the step ends, which is at once.
    AfterEndDialogue(Dialogues().Show<Dialogues::Core::AutoDialogue>(Config().EndMergeDialog), _lobby, _shade).Forget();
    // Does not wait for the dialogue; the task started above does the rest.
    SetCompleted();
}

void MergeStep::OnClosed() {
    // After a merge the lobby must stay locked until the dialogue ends, so a later close does
    // nothing here.
    if (Completed()) return;
    _shade->FadeOut();
    _lobby->MakeInteractive(true);
    SetCompleted();
}

// Leaves unlocking and fading to OnClosed or AfterEndDialogue.
void MergeStep::End() {
    DialogableStep::End();
    _shade->NoHighlight(_area.Get());
    // After a merge the end dialogue is still to be read and the shade has not been faded out, so
    // the shade has to leave that window out.
    _shade->Ignore(Dialogues().GetWindow());
}

// Parameters are taken by value, so that the coroutine frame owns the shared pointers and they
// stay valid after the step is destroyed.
tasks::Task<void> MergeStep::AfterEndDialogue(tasks::Task<bool> dialogue,
                                              std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
                                              std::shared_ptr<Hud::Services::TutorialShadeService> shade) {
    // The bool is dropped: the lobby is unlocked whatever the dialogue returned.
    co_await dialogue;
    lobby->MakeInteractive(true);
    shade->FadeOut();
}

}  // namespace Meta::Tutorials::Scenarios::ModuleMerge
