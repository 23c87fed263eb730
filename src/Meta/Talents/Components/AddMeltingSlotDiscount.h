#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Meta::Talents::Components {

/// Share taken off the price of a new melting slot. Summed over the opened levels.
struct AddMeltingSlotDiscount {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &AddMeltingSlotDiscount::Value)};
};

}  // namespace Meta::Talents::Components
