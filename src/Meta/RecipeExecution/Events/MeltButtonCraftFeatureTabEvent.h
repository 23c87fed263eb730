#pragma once

#include "packages/uieventsystem/UIEventBase.h"

namespace Meta::RecipeExecution::Events {

/// Bubbles up when the melting tab button was clicked.
class MeltButtonCraftFeatureTabEvent : public com::ostrelgames::uieventsystem::Runtime::UIEventBase {};

}  // namespace Meta::RecipeExecution::Events
