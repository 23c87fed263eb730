/*
 * Empty tag; only a level entity carrying it can be ended.
 */
#pragma once

namespace Game::LevelCompletion::Ecs::Components {

struct LevelInProgressComponent {};

}  // namespace Game::LevelCompletion::Ecs::Components
