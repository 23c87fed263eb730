#pragma once

#include "Meta/RecipeExecution/View/AddRecipeExecutionSlotButtonView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Meta::RecipeExecution::View {

/// The part of a slot shown while it is not bought; only the first such slot offers it.
class RecipeExecutionSlotLockedView : public engine::Component {
public:
    engine::Handle<AddRecipeExecutionSlotButtonView> addSlotButton;
};

}  // namespace Meta::RecipeExecution::View
