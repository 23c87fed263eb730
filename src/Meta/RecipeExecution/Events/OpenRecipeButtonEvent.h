#pragma once

#include "packages/uieventsystem/UIEventBase.h"

#include <string>
#include <utility>

namespace Meta::RecipeExecution::Events {

/// Bubbles up when a locked recipe's open button was clicked; its recipe view writes the id in.
class OpenRecipeButtonEvent : public com::ostrelgames::uieventsystem::Runtime::UIEventBase {
public:
    std::string RecipeId;
    void SetRecipeId(std::string id) { RecipeId = std::move(id); }
};

}  // namespace Meta::RecipeExecution::Events
