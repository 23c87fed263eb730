/*
 * Carries one float, 0 unless set, which Fields exposes to authoring under the name "Value".
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Fuel::Ecs::Components {

struct AddFuelDrillConsumeDecreaseRequest {
    float Value = 0;

    static constexpr auto Fields =
        std::tuple{::Ecs::Authoring::Field("Value", &AddFuelDrillConsumeDecreaseRequest::Value)};
};

}  // namespace Game::Fuel::Ecs::Components
