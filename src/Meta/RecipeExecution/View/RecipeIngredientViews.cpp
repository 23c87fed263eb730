/*
 * Hands ingredient records to the child views by position.
 */
#include "Meta/RecipeExecution/View/RecipeIngredientViews.h"

namespace Meta::RecipeExecution::View {

void RecipeIngredientViews::UpdateView(const std::vector<Data::RecipeIngredientViewData>& records) {
    // Stops at the shorter list, so surplus views keep their earlier content and surplus records
    // are dropped.
    for (std::size_t i = 0; i < views.size() && i < records.size(); ++i)
        if (auto* view = views[i].Get()) view->SetView(records[i]);
}

}  // namespace Meta::RecipeExecution::View
