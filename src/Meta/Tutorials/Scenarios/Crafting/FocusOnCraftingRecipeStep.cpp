/*
 * Narrows the crafting window to one recipe and waits for an execution to start. Run locks the
 * window, reopens the configured recipe, then sets up the hand, the shade and the subscription
 * that completes the step. Undo takes the visuals back through the two handles Run filled, while
 * End also lifts the locks on the lobby and the recipes.
 */
#include "Meta/Tutorials/Scenarios/Crafting/FocusOnCraftingRecipeStep.h"

#include "Meta/RecipeExecution/RecipeExecutionType.h"
#include "Meta/RecipeExecution/Services/CraftingService.h"
#include "Meta/RecipeExecution/View/RecipeView.h"
#include "Meta/Tutorials/Hud/Controllers/LobbyTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/RecipesTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Factories/TutorialHudFactory.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"
#include "Meta/Tutorials/Hud/View/TutorialClickAnimation.h"
#include "platform/ui/RectTransform.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Scenarios::Crafting {

using RecipeExecution::RecipeExecutionType;

FocusOnCraftingRecipeStep::FocusOnCraftingRecipeStep(
    std::shared_ptr<Configs::CraftingTutorialConfig> config, std::shared_ptr<Hud::Services::TutorialShadeService> shade,
    std::shared_ptr<Hud::Factories::TutorialHudFactory> hudFactory,
    std::shared_ptr<Hud::Controllers::RecipesTutorialHUDController> recipes,
    std::shared_ptr<Hud::Controllers::LobbyTutorialHUDController> lobby,
    std::shared_ptr<RecipeExecution::Services::CraftingService> crafting)
    : TutorialStepBase(std::move(config)), _shade(std::move(shade)), _hudFactory(std::move(hudFactory)),
      _recipes(std::move(recipes)), _lobby(std::move(lobby)), _crafting(std::move(crafting)) {
    if (!_shade || !_hudFactory || !_recipes || !_lobby || !_crafting)
        throw std::invalid_argument("FocusOnCraftingRecipeStep needs the shade, the windows and the crafting");
}

void FocusOnCraftingRecipeStep::Run() {
    TutorialStepBase::Run();
    _recipes->MakeInteractive(false);
    // Must follow the general lock, which would otherwise close this recipe again.
    _recipes->MakeRecipeInteractive(RecipeExecutionType::Crafting, Config().RecipeId, true);
    auto* recipe = _recipes->GetRecipeView(RecipeExecutionType::Crafting, Config().RecipeId);
    // Without a view both handles stay empty: no hand runs, the shade gets null for the highlight
    // and the hand, and the subscription is still made.
    if (recipe) {
        _click = _hudFactory->CreateClickAnimation(recipe->TutorialClick());
        _area = recipe->TutorialHighlight();
    }
    if (auto* click = _click.Get()) click->Run();
    _shade->Prewarm();
    _shade->FadeIn();
    _shade->Highlight(_area.Get());
    _shade->Ignore(_click.Get());
    // Any crafting start counts: only the tutorial's recipe can be started here.
    Keep(_crafting->OnStartRecipeExecution().Subscribe(
        [this](const RecipeExecution::Services::IRecipeExecutionService::Entry&) { SetCompleted(); }));
}

void FocusOnCraftingRecipeStep::End() {
    TutorialStepBase::End();
    Undo();
    // The lobby is unlocked here although Run did not lock it: it can come in locked from an
    // earlier step.
    _lobby->MakeInteractive(true);
    _recipes->MakeInteractive(true);
}

void FocusOnCraftingRecipeStep::Undo() {
    _shade->FadeOut();
    // The area is handed back before its handle is cleared, as the shade needs it to know which
    // highlight to drop.
    _shade->NoHighlight(_area.Get());
    _area = {};
    if (auto* click = _click.Get()) click->Dispose();
    // Clearing the handle keeps a second Undo from disposing the same hand again.
    _click = {};
}

}  // namespace Meta::Tutorials::Scenarios::Crafting
