#pragma once

#include "packages/uieventsystem/UiElement.h"

namespace UI::Components {

/// An element that only passes events on up the hierarchy.
class ProxyEventDispatcher : public com::ostrelgames::uieventsystem::Runtime::UiElement {};

}  // namespace UI::Components
