/*
 * Finds the parts of the recipe window that a tutorial points at or enables. Lookups start from
 * the window's handle and go down through the view of one type to its recipes or slots. Each step
 * is tested for null, so a window that is gone or a view that is not set gives null or no effect.
 * The per-recipe lookups take the type from the caller, while the two area getters use whichever
 * view is active on screen.
 */
#include "Meta/RecipeExecution/Presenters/RecipeExecutionTutorialPresenter.h"

#include "Meta/RecipeExecution/View/InteractableChildren.h"
#include "platform/engine/GameObject.h"

namespace Meta::RecipeExecution::Presenters {

void RecipeExecutionTutorialPresenter::MakeInteractive(bool state) {
    if (auto* view = _view.Get()) view->MakeInteractive(state);
}

// Does nothing when the card is not found, so a wrong id goes unnoticed by the caller.
void RecipeExecutionTutorialPresenter::MakeRecipeInteractive(RecipeExecutionType type, const std::string& recipeId,
                                                             bool state) {
    if (auto* recipe = GetRecipeView(type, recipeId))
        View::InteractableChildren::MakeInteractive(*recipe->GetGameObject(), state);
}

// The shared entry to both views: the other lookups rely on it to test the window and its tutorial
// elements, and need only test the result. It returns a view whether or not that view is on
// screen.
View::RecipeExecutionView* RecipeExecutionTutorialPresenter::ViewOf(RecipeExecutionType type) const {
    auto* view = _view.Get();
    auto* elements = view ? view->Tutorial() : nullptr;
    if (!elements) return nullptr;
    switch (type) {
        case RecipeExecutionType::Melting:
            return elements->Melting.Get();
        case RecipeExecutionType::Crafting:
            return elements->Crafting.Get();
    }
    return nullptr;
}

// A linear search that returns the first card with this id and skips handles that are empty.
View::RecipeView* RecipeExecutionTutorialPresenter::GetRecipeView(RecipeExecutionType type,
                                                                  const std::string& recipeId) const {
    auto* execution = ViewOf(type);
    auto* recipes = execution ? execution->RecipesHandlerView.Get() : nullptr;
    if (!recipes) return nullptr;
    for (const auto& handle : recipes->recipeViews)
        if (auto* recipe = handle.Get(); recipe && recipe->Id() == recipeId) return recipe;
    return nullptr;
}

View::RecipeExecutionSlotView* RecipeExecutionTutorialPresenter::GetRecipeSlotView(RecipeExecutionType type,
                                                                                   const std::string& recipeId) const {
    auto* execution = ViewOf(type);
    auto* slots = execution ? execution->SlotsHandler.Get() : nullptr;
    return slots ? slots->FindSlotView(recipeId) : nullptr;
}

// Melting is asked first, so it wins if both views are active. ActiveInHierarchy also rules out a
// view whose parent is hidden.
View::RecipeExecutionView* RecipeExecutionTutorialPresenter::ShownView() const {
    for (const auto type : {RecipeExecutionType::Melting, RecipeExecutionType::Crafting})
        if (auto* execution = ViewOf(type); execution && execution->GetGameObject()->ActiveInHierarchy())
            return execution;
    return nullptr;
}

// Null when neither view is active, so the result has to be tested before it is highlighted.
engine::ui::RectTransform* RecipeExecutionTutorialPresenter::GetCraftingArea() const {
    auto* execution = ShownView();
    auto* slots = execution ? execution->SlotsHandler.Get() : nullptr;
    return slots ? slots->root.Get() : nullptr;
}

engine::ui::RectTransform* RecipeExecutionTutorialPresenter::GetRecipesArea() const {
    auto* execution = ShownView();
    auto* recipes = execution ? execution->RecipesHandlerView.Get() : nullptr;
    return recipes ? recipes->root.Get() : nullptr;
}

}  // namespace Meta::RecipeExecution::Presenters
