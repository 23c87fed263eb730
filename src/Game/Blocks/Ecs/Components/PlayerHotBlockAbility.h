/*
 * An empty marker with no fields; only its presence carries information.
 */
#pragma once

namespace Game::Blocks::Ecs::Components {

struct PlayerHotBlockAbility {};

}  // namespace Game::Blocks::Ecs::Components
