/*
 * Explains the running melt's slot. Run shows the dialogue, opens a hole in its window over the
 * slot and lights up the execution area through the shade. End removes just the holes, while
 * OnDispose takes the shade and the highlight down as well.
 */
#include "Meta/Tutorials/Scenarios/Melting/StartMeltingStep.h"

#include "Meta/Dialogues/View/DialogueWindow.h"
#include "Meta/RecipeExecution/RecipeExecutionType.h"
#include "Meta/RecipeExecution/View/RecipeExecutionSlotView.h"
#include "Meta/Tutorials/Hud/Controllers/RecipesTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"
#include "Meta/Tutorials/Hud/View/TutorialHighlightArea.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Scenarios::Melting {

StartMeltingStep::StartMeltingStep(std::shared_ptr<Configs::MeltingTutorialConfig> config,
                                   std::shared_ptr<Dialogues::Services::IDialogueService> dialogues,
                                   std::shared_ptr<Hud::Services::TutorialShadeService> shade,
                                   std::shared_ptr<Hud::Controllers::RecipesTutorialHUDController> recipes)
    : DialogableStep(std::move(config), std::move(dialogues)), _shade(std::move(shade)), _recipes(std::move(recipes)) {
    if (!_shade || !_recipes) throw std::invalid_argument("StartMeltingStep needs the shade and the melting window");
}

void StartMeltingStep::Run() {
    DialogableStep::Run();
    // Comes first, because the window fetched next is the one this dialogue plays in.
    Say(Config().StartMeltingDialogue, [this] { SetCompleted(); });
    _window = Dialogues().GetWindow();
    auto* window = _window.Get();
    // The hole needs both the slot and the window; if either is missing, the dialogue plays
    // without it.
    if (auto* slot = _recipes->GetRecipeSlotView(RecipeExecution::RecipeExecutionType::Melting, Config().RecipeId);
        slot && window)
        window->AddRaycastHole(engine::ui::RectTransform::Of(slot->GetGameObject()));
    _shade->FadeIn();
    _area = _recipes->GetCraftingHighlight();
    _shade->Highlight(_area.Get());
    _shade->Ignore(window);
}

void StartMeltingStep::End() {
    DialogableStep::End();
    // The shade and the execution area stay for the wait that follows.
    ClearHoles();
}

// Unlike End it cannot count on FinishMeltingStep to clear the shade, so it does so itself.
void StartMeltingStep::OnDispose() {
    ClearHoles();
    _shade->NoHighlight(_area.Get());
    _shade->FadeOut();
}

void StartMeltingStep::ClearHoles() {
    if (auto* window = _window.Get()) window->ClearRaycastHoles();
    // With the handle empty, a later call leaves the window alone, even if another dialogue is
    // using it by then.
    _window = {};
}

}  // namespace Meta::Tutorials::Scenarios::Melting
