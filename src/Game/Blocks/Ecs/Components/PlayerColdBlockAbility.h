/*
 * An empty marker with no fields; only its presence carries information.
 */
#pragma once

namespace Game::Blocks::Ecs::Components {

struct PlayerColdBlockAbility {};

}  // namespace Game::Blocks::Ecs::Components
