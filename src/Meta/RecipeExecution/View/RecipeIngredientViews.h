#pragma once

#include "Meta/RecipeExecution/Data/RecipeIngredientViewData.h"
#include "Meta/RecipeExecution/View/RecipeIngredientView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

#include <cstddef>
#include <vector>

namespace Meta::RecipeExecution::View {

/// A layout for recipes with exactly as many ingredients as it has views.
class RecipeIngredientViews : public engine::Component {
public:
    std::vector<engine::Handle<RecipeIngredientView>> views;

    /// View i shows record i.
    void UpdateView(const std::vector<Data::RecipeIngredientViewData>& records);
    std::size_t ViewsCount() const { return views.size(); }
};

}  // namespace Meta::RecipeExecution::View
