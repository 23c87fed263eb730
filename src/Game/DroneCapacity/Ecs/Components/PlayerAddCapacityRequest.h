/*
 * One amount of the ship's cargo size; InitPlayerCapacitySystem sums and removes these requests.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::DroneCapacity::Ecs::Components {

struct PlayerAddCapacityRequest {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &PlayerAddCapacityRequest::Value)};
};

}  // namespace Game::DroneCapacity::Ecs::Components
