#pragma once

#include "packages/uieventsystem/UIEventBase.h"

#include <string>
#include <utility>

namespace Meta::RecipeExecution::Events {

/// Bubbles up when a busy slot's skip button was clicked; its slot view writes the id in.
class GetRecipeFromProgressButtonEvent : public com::ostrelgames::uieventsystem::Runtime::UIEventBase {
public:
    std::string RecipeId;
    void SetRecipeId(std::string id) { RecipeId = std::move(id); }
};

}  // namespace Meta::RecipeExecution::Events
