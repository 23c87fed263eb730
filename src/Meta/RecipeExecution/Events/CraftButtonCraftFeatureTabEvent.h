#pragma once

#include "packages/uieventsystem/UIEventBase.h"

namespace Meta::RecipeExecution::Events {

/// Bubbles up when the crafting tab button was clicked.
class CraftButtonCraftFeatureTabEvent : public com::ostrelgames::uieventsystem::Runtime::UIEventBase {};

}  // namespace Meta::RecipeExecution::Events
