/*
 * Seconds left in the knockback boost window; without this component no hit is boosted.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Knockback::Ecs::Components {

struct LastKnockBackTimer {
    float Current = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Current", &LastKnockBackTimer::Current)};
};

}  // namespace Game::Knockback::Ecs::Components
