#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Meta::Talents::Components {

/// Share taken off the price of opening a melting recipe. Summed over the opened levels.
struct AddMeltingReceiptUnlockDiscount {
    float Value = 0;

    static constexpr auto Fields =
        std::tuple{::Ecs::Authoring::Field("Value", &AddMeltingReceiptUnlockDiscount::Value)};
};

}  // namespace Meta::Talents::Components
