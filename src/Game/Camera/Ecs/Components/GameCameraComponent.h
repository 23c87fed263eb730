#pragma once

#include "platform/engine/Handle.h"

namespace Game::Camera::View {
class GameCameraView;
}  // namespace Game::Camera::View

namespace Game::Camera::Ecs::Components {

// Holds a scene view, so it is set by code and never authored as data.
struct GameCameraComponent {
    engine::Handle<Game::Camera::View::GameCameraView> View;
};

}  // namespace Game::Camera::Ecs::Components
