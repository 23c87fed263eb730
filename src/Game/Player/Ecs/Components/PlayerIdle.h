/*
 * An empty marker whose presence on an entity is its whole content.
 */
#pragma once

namespace Game::Player::Ecs::Components {

struct PlayerIdle {};

}  // namespace Game::Player::Ecs::Components
