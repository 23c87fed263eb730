/*
 * An empty tag: only its presence on an entity carries meaning.
 */
#pragma once

namespace Game::Rockets::Ecs::Components {

struct RocketParametersContainer {};

}  // namespace Game::Rockets::Ecs::Components
