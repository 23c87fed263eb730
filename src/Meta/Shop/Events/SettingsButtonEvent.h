#pragma once

#include "packages/uieventsystem/UIEventBase.h"

namespace Meta::Shop::Events {

/// The shop's settings button was pressed.
class SettingsButtonEvent : public com::ostrelgames::uieventsystem::Runtime::UIEventBase {};

}  // namespace Meta::Shop::Events
