/*
 * Holds one float, zero by default, and lists it by name for authoring.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Common::Ecs::Components {

struct Duration {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &Duration::Value)};
};

}  // namespace Game::Common::Ecs::Components
