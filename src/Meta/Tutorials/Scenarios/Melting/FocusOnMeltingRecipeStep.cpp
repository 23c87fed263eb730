/*
 * Leads the player to start the tutorial's melt. Run locks the window down to one recipe, finds
 * that recipe's view and subscribes to the start of a melt, then sets off Focus, which shows
 * shade, dialogue and hand one after the other. The start of a melt completes the step at whatever
 * point Focus has reached. End and OnDispose both go through Undo, which takes down what Focus has
 * put up so far.
 */
#include "Meta/Tutorials/Scenarios/Melting/FocusOnMeltingRecipeStep.h"

#include "Meta/Dialogues/Core/AutoDialogue.h"
#include "Meta/Dialogues/Services/IDialogueService.h"
#include "Meta/Dialogues/View/DialogueWindow.h"
#include "Meta/RecipeExecution/RecipeExecutionType.h"
#include "Meta/RecipeExecution/Services/MeltingService.h"
#include "Meta/RecipeExecution/View/RecipeView.h"
#include "Meta/Tutorials/Hud/Controllers/RecipesTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Factories/TutorialHudFactory.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"
#include "Meta/Tutorials/Hud/View/TutorialClickAnimation.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/RectTransform.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Scenarios::Melting {

using RecipeExecution::RecipeExecutionType;

FocusOnMeltingRecipeStep::FocusOnMeltingRecipeStep(
    std::shared_ptr<Configs::MeltingTutorialConfig> config, std::shared_ptr<Hud::Services::TutorialShadeService> shade,
    std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory,
    std::shared_ptr<Hud::Controllers::RecipesTutorialHUDController> recipes,
    std::shared_ptr<RecipeExecution::Services::MeltingService> melting,
    std::shared_ptr<Dialogues::Services::IDialogueService> dialogues)
    : TutorialStepBase(std::move(config)), _shade(std::move(shade)), _hudFactory(std::move(hudFactory)),
      _recipes(std::move(recipes)), _melting(std::move(melting)), _dialogues(std::move(dialogues)) {
    if (!_shade || !_hudFactory || !_recipes || !_melting || !_dialogues)
        throw std::invalid_argument(
            "FocusOnMeltingRecipeStep needs the shade, the window, the melting and the dialogues");
}

void FocusOnMeltingRecipeStep::Run() {
    TutorialStepBase::Run();
    _recipes->MakeInteractive(false);
    // The exception has to follow the general lock: in the opposite order the lock would shut the
    // tutorial's recipe too and no melt could be started.
    _recipes->MakeRecipeInteractive(RecipeExecutionType::Melting, Config().RecipeId, true);
    // If the window has no view for the recipe, the handles stay empty and no hand is created, but
    // the subscription below is still made.
    if (auto* recipe = _recipes->GetRecipeView(RecipeExecutionType::Melting, Config().RecipeId)) {
        _recipe = engine::ui::RectTransform::Of(recipe->GetGameObject());
        _area = recipe->TutorialHighlight();
        _click = _hudFactory->CreateClickAnimation(recipe->TutorialClick());
    }
    // Hidden until Focus draws it after its second delay.
    if (auto* click = _click.Get()) click->Draw(false);
    // Any melt counts: only the tutorial's recipe can be started here.
    Keep(_melting->OnStartRecipeExecution().Subscribe(
        [this](const RecipeExecution::Services::IRecipeExecutionService::Entry&) { SetCompleted(); }));
    // Not awaited, so Run returns at once. The token goes into both delays, which lets the
    // sequence be cancelled while it waits.
    Focus(StepToken()).Forget();
}

tasks::Task<void> FocusOnMeltingRecipeStep::Focus(tasks::CancellationToken token) {
    _shade->FadeIn(Config().RecipeFocusDuration);
    _shade->Highlight(_area.Get());
    // The same duration as the fade, so the dialogue appears when the shade is fully in. With a
    // focus duration of 0.5 and a click delay of 1, the dialogue comes at 0.5 and the hand at 1.5.
    co_await tasks::Delay(Config().RecipeFocusDuration, token);
    _dialogues->Show<Dialogues::Core::AutoDialogue>(Config().MeltingExplanationDialogue).Forget();
    _window = _dialogues->GetWindow();
    if (auto* window = _window.Get()) {
        // The dialogue window lies over the melting window, so without the hole it would swallow
        // the clicks meant for the recipe.
        window->AddRaycastHole(_recipe.Get());
        _shade->Ignore(window);
    }
    // Counted from the moment the dialogue is shown, not from its end, as the dialogue is not
    // awaited.
    co_await tasks::Delay(Config().RecipeClickDelay, token);
    auto* click = _click.Get();
    // The hand may never have been created or may be gone by now; the step then goes on without
    // it.
    if (!click) co_return;
    click->Draw(true);
    click->FadeInFromZero(Config().ClickAnimationFadeDuration);
    click->Run();
    _shade->Ignore(click);
}

void FocusOnMeltingRecipeStep::End() {
    TutorialStepBase::End();
    Undo();
}

// May be called at any stage of Focus: handles not yet filled are empty and skipped. Emptying them
// here also means a second call does not dispose the hand or clear the holes again.
void FocusOnMeltingRecipeStep::Undo() {
    _shade->FadeOut();
    _shade->NoHighlight(_area.Get());
    _area = {};
    if (auto* click = _click.Get()) click->Dispose();
    _click = {};
    // The window goes back to the pool when the dialogue ends: its holes must not go with it.
    if (auto* window = _window.Get()) window->ClearRaycastHoles();
    _window = {};
    // Comes last, since cancelling ends the dialogue and the holes must be off its window by then.
    _dialogues->Cancel();
}

}  // namespace Meta::Tutorials::Scenarios::Melting
