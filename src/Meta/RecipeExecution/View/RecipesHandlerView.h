#pragma once

#include "Meta/RecipeExecution/View/RecipeView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"

#include <vector>

namespace Meta::RecipeExecution::View {

/// The grid of recipe cards of one execution type, in database order.
class RecipesHandlerView : public engine::Component {
public:
    engine::Handle<engine::ui::GridLayoutGroup> gridLayoutGroup;
    engine::Handle<engine::ui::ContentSizeFitter> contentSizeFitter;
    engine::Handle<engine::ui::RectTransform> root;
    std::vector<engine::Handle<RecipeView>> recipeViews;
};

}  // namespace Meta::RecipeExecution::View
