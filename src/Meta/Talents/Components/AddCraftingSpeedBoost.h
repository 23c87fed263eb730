#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Meta::Talents::Components {

/// Crafting speed factor, read by the crafting service.
struct AddCraftingSpeedBoost {
    float SpeedBoost = 0;

    static constexpr auto Fields =
        std::tuple{::Ecs::Authoring::Field("SpeedBoost", &AddCraftingSpeedBoost::SpeedBoost)};
};

}  // namespace Meta::Talents::Components
