#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Meta::Talents::Components {

/// Share taken off crafting ingredient prices. Summed over the opened levels.
struct AddCraftingResourceDiscount {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &AddCraftingResourceDiscount::Value)};
};

}  // namespace Meta::Talents::Components
