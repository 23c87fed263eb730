#pragma once

#include "packages/uieventsystem/UIEventBase.h"

namespace Meta::RecipeExecution::Events {

/// Bubbles up when the inventory tab button was clicked.
class InventoryButtonCraftFeatureTabEvent : public com::ostrelgames::uieventsystem::Runtime::UIEventBase {};

}  // namespace Meta::RecipeExecution::Events
