/*
 * Dispatched by CloseWindowButton on a click; adds no data to its base.
 */
#pragma once

#include "packages/uieventsystem/UIEventBase.h"

namespace UI::Components::Events {

class CloseWindowButtonEvent : public com::ostrelgames::uieventsystem::Runtime::UIEventBase {};

}  // namespace UI::Components::Events
