#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Meta::Talents::Components {

/// Melting speed factor, read by the melting service.
struct AddMeltingSpeedBoost {
    float SpeedBoost = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("SpeedBoost", &AddMeltingSpeedBoost::SpeedBoost)};
};

}  // namespace Meta::Talents::Components
