/*
 * Damage waiting on a block, assigned by the hit systems and consumed by DamageBlockSystem.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Damage::Ecs::Components {

struct DamageComponent {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &DamageComponent::Value)};
};

}  // namespace Game::Damage::Ecs::Components
