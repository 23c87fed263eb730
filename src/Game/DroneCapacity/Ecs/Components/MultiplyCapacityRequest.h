/*
 * One share of the base cargo size: 0.25 adds a quarter. InitMultiplyCapacitySystem consumes it.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::DroneCapacity::Ecs::Components {

struct MultiplyCapacityRequest {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &MultiplyCapacityRequest::Value)};
};

}  // namespace Game::DroneCapacity::Ecs::Components
