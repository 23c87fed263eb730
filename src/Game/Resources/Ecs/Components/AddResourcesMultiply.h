/*
 * Holds the summed resource bonus as a fraction: 0.5 turns a yield of 10 into 15.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Resources::Ecs::Components {

struct AddResourcesMultiply {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &AddResourcesMultiply::Value)};
};

}  // namespace Game::Resources::Ecs::Components
