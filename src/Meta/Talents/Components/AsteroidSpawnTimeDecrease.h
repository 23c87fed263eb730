#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Meta::Talents::Components {

/// Shortens the time between asteroids. Summed over the opened levels.
struct AsteroidSpawnTimeDecrease {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &AsteroidSpawnTimeDecrease::Value)};
};

}  // namespace Meta::Talents::Components
