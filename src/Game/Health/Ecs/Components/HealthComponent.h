/*
 * Stores current and maximum health, both zero until set, and lists them by name for authoring;
 * nothing here keeps Current within Max.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Health::Ecs::Components {

struct HealthComponent {
    float Current = 0;
    float Max = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Current", &HealthComponent::Current),
                                              ::Ecs::Authoring::Field("Max", &HealthComponent::Max)};
};

}  // namespace Game::Health::Ecs::Components
