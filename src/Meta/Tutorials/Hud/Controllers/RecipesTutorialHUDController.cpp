/*
 * Connects tutorials with the window where recipes are carried out. Each call finds the window's
 * presenter through the keeper and passes the request to its tutorial part, with the execution
 * type and recipe id telling which recipe is meant. Nothing is cached, so views are looked up
 * again on each call and a closed window gives null or no action.
 */
#include "Meta/Tutorials/Hud/Controllers/RecipesTutorialHUDController.h"

#include "Meta/RecipeExecution/Presenters/RecipeExecutionTutorialPresenter.h"
#include "Meta/RecipeExecution/Presenters/RecipeExecutionWindowPresenter.h"
#include "Meta/Tutorials/Hud/Controllers/TutorialHudParts.h"
#include "packages/windows/Keeper/WindowsKeeper.h"
#include "platform/ui/RectTransform.h"

#include <stdexcept>

namespace Meta::Tutorials::Hud::Controllers {

RecipesTutorialHUDController::RecipesTutorialHUDController(std::shared_ptr<Windows::Keeper::WindowsKeeper> keeper)
    : _keeper(std::move(keeper)) {
    // Stops construction without a keeper, since each method here relies on it through Tutorial.
    if (!_keeper) throw std::invalid_argument("RecipesTutorialHUDController needs the windows keeper");
}

RecipeExecution::Presenters::RecipeExecutionTutorialPresenter* RecipesTutorialHUDController::Tutorial() const {
    std::shared_ptr<RecipeExecution::Presenters::RecipeExecutionWindowPresenter> presenter;
    // TryGetPresenter fills the local pointer, and its type selects the window. The local is gone
    // on return, so the result must not be stored.
    return _keeper->TryGetPresenter(presenter) ? presenter->Tutorial() : nullptr;
}

RecipeExecution::View::RecipeView* RecipesTutorialHUDController::GetRecipeView(
    RecipeExecution::RecipeExecutionType type, const std::string& id) const {
    auto* tutorial = Tutorial();
    // Passes on the presenter's answer unchanged, so a null may come from a closed window or from
    // the presenter itself.
    return tutorial ? tutorial->GetRecipeView(type, id) : nullptr;
}

RecipeExecution::View::RecipeExecutionSlotView* RecipesTutorialHUDController::GetRecipeSlotView(
    RecipeExecution::RecipeExecutionType type, const std::string& id) const {
    auto* tutorial = Tutorial();
    return tutorial ? tutorial->GetRecipeSlotView(type, id) : nullptr;
}

View::TutorialHighlightArea* RecipesTutorialHUDController::GetCraftingHighlight() const {
    auto* tutorial = Tutorial();
    // The presenter gives an area of its own window; AreaOn gets the tutorial's highlight from it.
    return tutorial ? AreaOn(tutorial->GetCraftingArea()) : nullptr;
}

View::TutorialHighlightArea* RecipesTutorialHUDController::GetRecipesHighlight() const {
    auto* tutorial = Tutorial();
    return tutorial ? AreaOn(tutorial->GetRecipesArea()) : nullptr;
}

void RecipesTutorialHUDController::MakeInteractive(bool state) const {
    if (auto* tutorial = Tutorial()) tutorial->MakeInteractive(state);
}

void RecipesTutorialHUDController::MakeRecipeInteractive(RecipeExecution::RecipeExecutionType type,
                                                         const std::string& recipeId, bool state) const {
    if (auto* tutorial = Tutorial()) tutorial->MakeRecipeInteractive(type, recipeId, state);
}

}  // namespace Meta::Tutorials::Hud::Controllers
