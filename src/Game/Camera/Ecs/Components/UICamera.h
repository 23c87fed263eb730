#pragma once

#include "platform/engine/Handle.h"

namespace Game::Camera::View {
class UiCameraView;
}  // namespace Game::Camera::View

namespace Game::Camera::Ecs::Components {

// Holds a scene view, so it is set by code and never authored as data.
struct UICamera {
    engine::Handle<Game::Camera::View::UiCameraView> Camera;
};

}  // namespace Game::Camera::Ecs::Components
