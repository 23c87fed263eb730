/*
 * Holds the orbit speed in degrees per second, read by RotateOrbsSystem.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Orbs::Ecs::Components {

struct OrbSpeed {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &OrbSpeed::Value)};
};

}  // namespace Game::Orbs::Ecs::Components
