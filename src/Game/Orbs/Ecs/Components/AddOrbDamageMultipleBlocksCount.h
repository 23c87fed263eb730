/*
 * Carries one addition to the orbs' block damage budget, which SetupOrbsSystem sums at Init.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Orbs::Ecs::Components {

struct AddOrbDamageMultipleBlocksCount {
    int Value = 0;

    static constexpr auto Fields =
        std::tuple{::Ecs::Authoring::Field("Value", &AddOrbDamageMultipleBlocksCount::Value)};
};

}  // namespace Game::Orbs::Ecs::Components
