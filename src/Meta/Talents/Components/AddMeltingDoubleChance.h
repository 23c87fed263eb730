#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Meta::Talents::Components {

/// Chance that a melted result comes out doubled. Summed over the opened levels.
struct AddMeltingDoubleChance {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &AddMeltingDoubleChance::Value)};
};

}  // namespace Meta::Talents::Components
