/*
 * Carries no data: its presence on an entity is the request.
 */
#pragma once

namespace Game::Camera::Ecs::Components {

struct BaseDrillShakeCameraRequest {};

}  // namespace Game::Camera::Ecs::Components
