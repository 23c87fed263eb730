#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Meta::Talents::Components {

/// Share added to the sale price of melted resources. Summed over the opened levels.
struct AddMeltingSellBoost {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &AddMeltingSellBoost::Value)};
};

}  // namespace Meta::Talents::Components
