#pragma once

#include "platform/engine/Handle.h"

namespace UI::Components {
class UiCameraView;
}  // namespace UI::Components

namespace Game::Camera::Ecs::Components {

// Holds a scene view, so it is set by code and never authored as data.
struct UICamera {
    engine::Handle<UI::Components::UiCameraView> Camera;
};

}  // namespace Game::Camera::Ecs::Components
