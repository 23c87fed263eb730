#pragma once

#include "platform/engine/Handle.h"

namespace Game::Input::View {
class JoystickView;
}  // namespace Game::Input::View

namespace Game::Input::Ecs::Components {

// Holds a scene view, so it is set by code and never authored as data.
struct JoystickViewReference {
    engine::Handle<Game::Input::View::JoystickView> View;
};

}  // namespace Game::Input::Ecs::Components
