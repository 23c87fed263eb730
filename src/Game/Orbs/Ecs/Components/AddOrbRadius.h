/*
 * Carries one addition to the orbit radius, summed by SetupOrbsSystem into OrbRadius.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Orbs::Ecs::Components {

struct AddOrbRadius {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &AddOrbRadius::Value)};
};

}  // namespace Game::Orbs::Ecs::Components
