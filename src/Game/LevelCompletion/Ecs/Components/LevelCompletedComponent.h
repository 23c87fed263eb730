/*
 * Empty tag that a level entity gets when its run ends.
 */
#pragma once

namespace Game::LevelCompletion::Ecs::Components {

struct LevelCompletedComponent {};

}  // namespace Game::LevelCompletion::Ecs::Components
