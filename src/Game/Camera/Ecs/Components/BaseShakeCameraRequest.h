/*
 * An empty marker; the entity that holds it is one request.
 */
#pragma once

namespace Game::Camera::Ecs::Components {

struct BaseShakeCameraRequest {};

}  // namespace Game::Camera::Ecs::Components
