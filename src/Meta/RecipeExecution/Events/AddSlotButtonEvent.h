#pragma once

#include "packages/uieventsystem/UIEventBase.h"

namespace Meta::RecipeExecution::Events {

/// Bubbles up when the add-slot button was clicked, with the price it showed.
class AddSlotButtonEvent : public com::ostrelgames::uieventsystem::Runtime::UIEventBase {
public:
    explicit AddSlotButtonEvent(double cost = 0) : Cost(cost) {}
    double Cost;
};

}  // namespace Meta::RecipeExecution::Events
