#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Meta::Talents::Components {

/// Added to the asteroid reward multiplier (which starts at 1). Summed over the opened levels.
struct AsteroidsRewardMultiplier {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &AsteroidsRewardMultiplier::Value)};
};

}  // namespace Meta::Talents::Components
