#pragma once

#include "Meta/RecipeExecution/View/RecipeExecutionView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Meta::RecipeExecution::View {

/// What the crafting and melting tutorials point at.
class RecipeExecutionTutorialElements : public engine::Component {
public:
    engine::Handle<RecipeExecutionView> Melting;
    engine::Handle<RecipeExecutionView> Crafting;
};

}  // namespace Meta::RecipeExecution::View
