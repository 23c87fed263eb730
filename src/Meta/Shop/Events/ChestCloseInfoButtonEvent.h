#pragma once

#include "packages/uieventsystem/UIEventBase.h"

namespace Meta::Shop::Events {

/// The drop chances panel's close or OK button.
class ChestCloseInfoButtonEvent : public com::ostrelgames::uieventsystem::Runtime::UIEventBase {};

}  // namespace Meta::Shop::Events
