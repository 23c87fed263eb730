#pragma once

#include "Meta/RecipeExecution/RecipeExecutionType.h"
#include "Meta/RecipeExecution/View/RecipeExecutionSlotsHandlerView.h"
#include "Meta/RecipeExecution/View/RecipesHandlerView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Meta::RecipeExecution::View {

/// One tab of the window: the recipes and the slots of its execution type.
class RecipeExecutionView : public engine::Component {
public:
    RecipeExecutionType Type = RecipeExecutionType::Melting;
    engine::Handle<View::RecipesHandlerView> RecipesHandlerView;
    engine::Handle<RecipeExecutionSlotsHandlerView> SlotsHandler;

    /// Changes the object's active state only when it differs.
    void SetActive(bool active);
};

}  // namespace Meta::RecipeExecution::View
