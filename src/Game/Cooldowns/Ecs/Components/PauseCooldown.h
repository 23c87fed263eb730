/*
 * Defines an empty marker that carries no data of its own.
 */
#pragma once

namespace Game::Cooldowns::Ecs::Components {

struct PauseCooldown {};

}  // namespace Game::Cooldowns::Ecs::Components
