/*
 * A tag without data: an entity either has it or does not.
 */
#pragma once

namespace Game::Player::Ecs::Components {

struct PlayerInPlanetRadiusTag {};

}  // namespace Game::Player::Ecs::Components
