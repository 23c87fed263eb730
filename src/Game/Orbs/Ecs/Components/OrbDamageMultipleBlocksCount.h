/*
 * Holds the summed block budget that CreateOrbsSystem hands to each orb it sets up.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Orbs::Ecs::Components {

struct OrbDamageMultipleBlocksCount {
    int Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &OrbDamageMultipleBlocksCount::Value)};
};

}  // namespace Game::Orbs::Ecs::Components
