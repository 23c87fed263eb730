/*
 * Adds no behaviour, only a distinct type that component lookups can target.
 */
#pragma once

#include "Meta/RecipeExecution/View/NotEnoughBubble.h"

namespace Meta::RecipeExecution::View {

class NotEnoughSlotsBubble : public NotEnoughBubble {};

}  // namespace Meta::RecipeExecution::View
