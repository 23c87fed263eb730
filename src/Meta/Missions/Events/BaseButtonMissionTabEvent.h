/*
 * Carries no data: its type alone makes the popup switch tabs.
 */
#pragma once

#include "packages/uieventsystem/UIEventBase.h"

namespace Meta::Missions::Events {

class BaseButtonMissionTabEvent : public com::ostrelgames::uieventsystem::Runtime::UIEventBase {};

}  // namespace Meta::Missions::Events
