/*
 * A marker event with no fields beyond those of its base.
 */
#pragma once

#include "packages/uieventsystem/UIEventBase.h"

namespace UI::Components::Events {

class EndDragEvent : public com::ostrelgames::uieventsystem::Runtime::UIEventBase {};

}  // namespace UI::Components::Events
