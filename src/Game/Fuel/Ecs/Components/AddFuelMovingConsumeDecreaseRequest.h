/*
 * A single float, authorable by name through Fields; left unset, it contributes a value of 0.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Fuel::Ecs::Components {

struct AddFuelMovingConsumeDecreaseRequest {
    float Value = 0;

    static constexpr auto Fields =
        std::tuple{::Ecs::Authoring::Field("Value", &AddFuelMovingConsumeDecreaseRequest::Value)};
};

}  // namespace Game::Fuel::Ecs::Components
