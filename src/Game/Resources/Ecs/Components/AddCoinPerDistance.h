/*
 * Holds one float and lists it for authoring under the name "Value".
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Resources::Ecs::Components {

struct AddCoinPerDistance {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &AddCoinPerDistance::Value)};
};

}  // namespace Game::Resources::Ecs::Components
