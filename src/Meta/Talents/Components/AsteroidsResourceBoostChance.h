#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Meta::Talents::Components {

/// Chance of a boosted asteroid reward. Summed over the opened levels.
struct AsteroidsResourceBoostChance {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &AsteroidsResourceBoostChance::Value)};
};

}  // namespace Meta::Talents::Components
