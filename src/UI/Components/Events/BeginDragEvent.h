/*
 * An event told apart by its type alone, adding no data.
 */
#pragma once

#include "packages/uieventsystem/UIEventBase.h"

namespace UI::Components::Events {

class BeginDragEvent : public com::ostrelgames::uieventsystem::Runtime::UIEventBase {};

}  // namespace UI::Components::Events
