#pragma once

#include "Meta/RecipeExecution/RecipeExecutionType.h"
#include "Meta/RecipeExecution/View/RecipeExecutionWindowView.h"
#include "platform/engine/Handle.h"

#include <string>

namespace Meta::RecipeExecution::Presenters {

/// The crafting window's hooks for the tutorials.
class RecipeExecutionTutorialPresenter {
public:
    explicit RecipeExecutionTutorialPresenter(View::RecipeExecutionWindowView* view) : _view(view) {}

    void MakeInteractive(bool state);
    /// Every active interactable part of that recipe's card.
    void MakeRecipeInteractive(RecipeExecutionType type, const std::string& recipeId, bool state);
    /// Null for another type or an unknown id.
    View::RecipeView* GetRecipeView(RecipeExecutionType type, const std::string& recipeId) const;
    /// The slot busy with that recipe; null when none is.
    View::RecipeExecutionSlotView* GetRecipeSlotView(RecipeExecutionType type, const std::string& recipeId) const;
    /// The execution slots and the recipes of the type on screen: the window shows one at a
    /// time, and a hidden view's area would show nothing through the shade.
    engine::ui::RectTransform* GetCraftingArea() const;
    engine::ui::RectTransform* GetRecipesArea() const;

private:
    View::RecipeExecutionView* ViewOf(RecipeExecutionType type) const;
    View::RecipeExecutionView* ShownView() const;

    engine::Handle<View::RecipeExecutionWindowView> _view;
};

}  // namespace Meta::RecipeExecution::Presenters
