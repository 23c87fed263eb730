/*
 * Holds a cooldown's two times and lists both for authoring. ProcessCooldownSystem lowers Current
 * and leaves Original alone.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Cooldowns::Ecs::Components {

struct CooldownComponent {
    float Original = 0;
    float Current = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Original", &CooldownComponent::Original),
                                              ::Ecs::Authoring::Field("Current", &CooldownComponent::Current)};
};

}  // namespace Game::Cooldowns::Ecs::Components
