/*
 * Holds the summed cooldown that CreateOrbsSystem passes on when requests are ready.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Orbs::Ecs::Components {

struct OrbSpawnPeriod {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &OrbSpawnPeriod::Value)};
};

}  // namespace Game::Orbs::Ecs::Components
