/*
 * Cargo of a ship: Max is its size and Current the room left, so an empty cargo has Current equal
 * to Max.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::DroneCapacity::Ecs::Components {

struct DroneCapacityComponent {
    double Current = 0;
    double Max = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Current", &DroneCapacityComponent::Current),
                                              ::Ecs::Authoring::Field("Max", &DroneCapacityComponent::Max)};
};

}  // namespace Game::DroneCapacity::Ecs::Components
