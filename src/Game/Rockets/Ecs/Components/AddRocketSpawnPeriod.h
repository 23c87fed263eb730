/*
 * Carries one float, zero by default, and lists it for authoring under the key "Value".
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Rockets::Ecs::Components {

struct AddRocketSpawnPeriod {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &AddRocketSpawnPeriod::Value)};
};

}  // namespace Game::Rockets::Ecs::Components
