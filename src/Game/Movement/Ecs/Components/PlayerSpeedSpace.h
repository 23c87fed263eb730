/*
 * Holds one float, 0 by default, which authoring data sets through "Value".
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Movement::Ecs::Components {

struct PlayerSpeedSpace {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &PlayerSpeedSpace::Value)};
};

}  // namespace Game::Movement::Ecs::Components
