#pragma once

#include <vector>

#include "Ecs/LeveledEcsComponents.h"

namespace Game::Talents::Services {

/// What the run needs of the player's talents: every opened talent that carries run
/// components, with its current level and per-level EcsComponents, in tree order.
/// The game profile and the talent database answer it.
class IOpenedTalentsSource {
public:
    virtual ~IOpenedTalentsSource() = default;
    virtual std::vector<::Ecs::LeveledEcsComponents> GetOpenedCoreTalents() const = 0;
};

}  // namespace Game::Talents::Services
