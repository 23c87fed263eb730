/*
 * Looks up slots by recipe and passes the open count on to the widget.
 */
#include "Meta/RecipeExecution/View/RecipeExecutionSlotsHandlerView.h"

namespace Meta::RecipeExecution::View {

// An empty optional never equals a string, so free and locked slots are passed over.
RecipeExecutionSlotView* RecipeExecutionSlotsHandlerView::FindSlotView(const std::string& recipeId) const {
    for (const auto& handle : slotViews)
        if (auto* slot = handle.Get(); slot && slot->CurrentRecipeId() == recipeId) return slot;
    return nullptr;
}

void RecipeExecutionSlotsHandlerView::UpdateStatesView(int32_t openCount) {
    if (auto* widget = statesWidget.Get()) widget->UpdateView(openCount);
}

}  // namespace Meta::RecipeExecution::View
