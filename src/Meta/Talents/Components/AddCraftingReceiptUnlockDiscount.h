#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Meta::Talents::Components {

/// Share taken off the price of opening a crafting recipe. Summed over the opened levels.
struct AddCraftingReceiptUnlockDiscount {
    float Value = 0;

    static constexpr auto Fields =
        std::tuple{::Ecs::Authoring::Field("Value", &AddCraftingReceiptUnlockDiscount::Value)};
};

}  // namespace Meta::Talents::Components
