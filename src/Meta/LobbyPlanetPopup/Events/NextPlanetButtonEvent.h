/*
 * Declares an event without data, told apart by its type alone.
 */
#pragma once

#include "packages/uieventsystem/UIEventBase.h"

namespace Meta::LobbyPlanetPopup::Events {

class NextPlanetButtonEvent : public com::ostrelgames::uieventsystem::Runtime::UIEventBase {};

}  // namespace Meta::LobbyPlanetPopup::Events
