/*
 * One addend of the ship's knockback reduction; InitKnockbackDecreasingSystem sums these and
 * removes them.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Knockback::Ecs::Components {

struct AddKnockbackDecreasingRequest {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &AddKnockbackDecreasingRequest::Value)};
};

}  // namespace Game::Knockback::Ecs::Components
