#pragma once

namespace Game::Camera::Ecs::Components {

/// Marks the game camera's entity; the camera systems find it by its view component.
struct GameCameraTag {};

}  // namespace Game::Camera::Ecs::Components
