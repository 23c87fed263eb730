/*
 * Holds no data, so only its presence can carry meaning.
 */
#pragma once

namespace Game::LevelCompletion::Ecs::Components {

struct LevelState {};

}  // namespace Game::LevelCompletion::Ecs::Components
