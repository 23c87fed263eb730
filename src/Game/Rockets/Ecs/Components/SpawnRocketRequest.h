/*
 * An empty tag with no data; CreateRocketsSystem looks for ready ones.
 */
#pragma once

namespace Game::Rockets::Ecs::Components {

struct SpawnRocketRequest {};

}  // namespace Game::Rockets::Ecs::Components
