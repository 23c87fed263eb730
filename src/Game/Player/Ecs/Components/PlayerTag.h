/*
 * Marks the ship entity; PlayerCreateSystem adds it on creation.
 */
#pragma once

namespace Game::Player::Ecs::Components {

struct PlayerTag {};

}  // namespace Game::Player::Ecs::Components
