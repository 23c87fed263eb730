#pragma once

#include "packages/uieventsystem/UIEventBase.h"

namespace Meta::Talents::Events {

/// The info panel's close button was pressed.
class CloseTalentInfoEvent : public com::ostrelgames::uieventsystem::Runtime::UIEventBase {};

}  // namespace Meta::Talents::Events
