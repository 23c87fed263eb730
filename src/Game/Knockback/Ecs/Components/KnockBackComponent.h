/*
 * The push gathered for a ship, added to by CalculateKnockbackSystem and consumed by
 * ApplyKnockBackSystem.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"
#include "platform/math/Vector3.h"

namespace Game::Knockback::Ecs::Components {

struct KnockBackComponent {
    engine::Vector3 KnockBack;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("KnockBack", &KnockBackComponent::KnockBack)};
};

}  // namespace Game::Knockback::Ecs::Components
