#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Meta::Talents::Components {

/// Share taken off the price of a new crafting slot. Summed over the opened levels.
struct AddCraftingSlotDiscount {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &AddCraftingSlotDiscount::Value)};
};

}  // namespace Meta::Talents::Components
