#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Meta::Talents::Components {

/// Share added to the sale price of crafted resources. Summed over the opened levels.
struct AddCraftingSellBoost {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &AddCraftingSellBoost::Value)};
};

}  // namespace Meta::Talents::Components
