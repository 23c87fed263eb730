/*
 * Waits for the melt and then lets the robot announce its end. Run clears the shade left by the
 * step before and unlocks the windows, Tick polls the melting service, and End shows the finish
 * dialogue. The shade put up for that dialogue outlives the step, so a detached coroutine with its
 * own references takes it down.
 */
#include "Meta/Tutorials/Scenarios/Melting/FinishMeltingStep.h"

#include "Meta/Dialogues/Core/AutoDialogue.h"
#include "Meta/Dialogues/Services/IDialogueService.h"
#include "Meta/Dialogues/View/DialogueWindow.h"
#include "Meta/RecipeExecution/Services/MeltingService.h"
#include "Meta/Tutorials/Hud/Controllers/LobbyTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/RecipesTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"
#include "Meta/Tutorials/Hud/View/TutorialHighlightArea.h"
#include "platform/engine/Handle.h"
#include "platform/tasks/Task.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Scenarios::Melting {

namespace {

// Holds nothing of the step: the dialogue plays on after the tutorial has gone.
tasks::Task<void> TakeShadeAwayAfter(tasks::Task<bool> dialogue,
                                     std::shared_ptr<Hud::Services::TutorialShadeService> shade,
                                     engine::Handle<Hud::View::TutorialHighlightArea> area) {
    // The result is dropped: the shade goes away whether the dialogue yields true or false.
    co_await dialogue;
    // The handle is resolved only now, because the window with the area may have been closed while
    // the dialogue played.
    shade->NoHighlight(area.Get());
    shade->FadeOut();
}

}  // namespace

FinishMeltingStep::FinishMeltingStep(std::shared_ptr<Configs::MeltingTutorialConfig> config,
                                     std::shared_ptr<Dialogues::Services::IDialogueService> dialogues,
                                     std::shared_ptr<Hud::Services::TutorialShadeService> shade,
                                     std::shared_ptr<Hud::Controllers::RecipesTutorialHUDController> recipes,
                                     std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
                                     std::shared_ptr<RecipeExecution::Services::MeltingService> melting)
    : DialogableStep(std::move(config), std::move(dialogues)), _shade(std::move(shade)), _recipes(std::move(recipes)),
      _lobby(std::move(lobby)), _melting(std::move(melting)) {
    if (!_shade || !_recipes || !_lobby || !_melting)
        throw std::invalid_argument("FinishMeltingStep needs the shade, the windows and the melting");
}

void FinishMeltingStep::Run() {
    DialogableStep::Run();
    // StartMeltingStep leaves its highlight and shade up on purpose, and this is where they are
    // taken down.
    _shade->NoHighlight(_recipes->GetCraftingHighlight());
    _shade->FadeOut();
    Release();
}

// Tested from the first tick only: the tutorial's last step must not complete inside its
// Run, or the tutorial would end without the finish dialogue.
void FinishMeltingStep::Tick() {
    if (!_melting->IsInProgress(Config().RecipeId)) SetCompleted();
}

void FinishMeltingStep::End() {
    DialogableStep::End();
    // Unlocks again what Run unlocked, so both windows are usable however the step came to its
    // end.
    Release();
    // Shown before the area is looked up, so the robot speaks even if the melting window is
    // closed. The window asked for below is the one this call brings up.
    auto dialogue = Dialogues().Show<Dialogues::Core::AutoDialogue>(Config().FinishMeltingDialogue);
    auto* area = _recipes->GetCraftingHighlight();
    // No area means there is nothing to light up, so the dialogue plays without the shade and
    // nothing has to be cleaned up after it.
    if (!area) {
        dialogue.Forget();
        return;
    }
    _shade->FadeIn();
    _shade->Highlight(area);
    _shade->Ignore(Dialogues().GetWindow());
    // Passes the task, the shade and the area on instead of this step, which may be gone before
    // the dialogue ends.
    TakeShadeAwayAfter(std::move(dialogue), _shade, area).Forget();
}

// Lifts the locks that FocusOnMeltingMechanicStep put on the lobby and FocusOnMeltingRecipeStep on
// the melting window.
void FinishMeltingStep::Release() {
    _lobby->MakeInteractive(true);
    _recipes->MakeInteractive(true);
}

}  // namespace Meta::Tutorials::Scenarios::Melting
