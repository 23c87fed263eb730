/*
 * Component data holding one float that starts at 0, with "Value" as its key.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Movement::Ecs::Components {

struct PlayerSpeedPlanet {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &PlayerSpeedPlanet::Value)};
};

}  // namespace Game::Movement::Ecs::Components
