#pragma once

#include "platform/engine/Component.h"

namespace Meta::RecipeExecution::View {

/// Marks the part of a slot shown while it is open and idle.
class RecipeExecutionSlotFreeView : public engine::Component {};

}  // namespace Meta::RecipeExecution::View
