/*
 * An empty tag without data; only its presence on an entity carries meaning.
 */
#pragma once

namespace Game::Fuel::Ecs::Components {

struct NoFuelConsumption {};

}  // namespace Game::Fuel::Ecs::Components
