/*
 * An empty tag: it has no data, so only its presence counts.
 */
#pragma once

namespace Game::Blocks::Ecs::Components {

struct CoreTag {};

}  // namespace Game::Blocks::Ecs::Components
