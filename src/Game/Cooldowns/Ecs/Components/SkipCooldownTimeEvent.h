/*
 * Defines an empty event that carries no data of its own.
 */
#pragma once

namespace Game::Cooldowns::Ecs::Components {

struct SkipCooldownTimeEvent {};

}  // namespace Game::Cooldowns::Ecs::Components
