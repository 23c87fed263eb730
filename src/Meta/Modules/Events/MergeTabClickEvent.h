#pragma once

#include "packages/uieventsystem/UIEventBase.h"

namespace Meta::Modules::Events {

/// The merge tab was chosen.
class MergeTabClickEvent : public com::ostrelgames::uieventsystem::Runtime::UIEventBase {};

}  // namespace Meta::Modules::Events
