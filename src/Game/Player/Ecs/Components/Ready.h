/*
 * Marks a ship whose planet is built; WaitForPlanet adds it.
 */
#pragma once

namespace Game::Player::Ecs::Components {

struct Ready {};

}  // namespace Game::Player::Ecs::Components
