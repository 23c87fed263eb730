/*
 * A tank's level and capacity: InitMultiplyFuelSystem sets both to the same total, and
 * ChangeFuelValueSystem keeps Current within 0..Max.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Fuel::Ecs::Components {

struct FuelComponent {
    float Current = 0;
    float Max = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Current", &FuelComponent::Current),
                                              ::Ecs::Authoring::Field("Max", &FuelComponent::Max)};
};

}  // namespace Game::Fuel::Ecs::Components
