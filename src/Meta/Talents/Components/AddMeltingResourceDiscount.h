#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Meta::Talents::Components {

/// Share taken off melting ingredient prices. Summed over the opened levels.
struct AddMeltingResourceDiscount {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &AddMeltingResourceDiscount::Value)};
};

}  // namespace Meta::Talents::Components
