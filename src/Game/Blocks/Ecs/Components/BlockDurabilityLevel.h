/*
 * Stores one integer level, 0 by default, and lists it for authoring as "Level".
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Blocks::Ecs::Components {

struct BlockDurabilityLevel {
    int Level = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Level", &BlockDurabilityLevel::Level)};
};

}  // namespace Game::Blocks::Ecs::Components
