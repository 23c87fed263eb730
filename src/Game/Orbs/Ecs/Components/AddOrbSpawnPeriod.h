/*
 * Carries one addition to the orb spawn period; SetupOrbsSystem sums these into OrbSpawnPeriod.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Orbs::Ecs::Components {

struct AddOrbSpawnPeriod {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &AddOrbSpawnPeriod::Value)};
};

}  // namespace Game::Orbs::Ecs::Components
