#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Meta::Talents::Components {

/// Chance that a crafted result comes out doubled. Summed over the opened levels.
struct AddCraftingDoubleChance {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &AddCraftingDoubleChance::Value)};
};

}  // namespace Meta::Talents::Components
