/*
 * The block budget CreateRocketsSystem copies into every rocket it launches, as damageBlockCount;
 * zero by default.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Rockets::Ecs::Components {

struct RocketDamageMultipleBlocksCount {
    int Value = 0;

    static constexpr auto Fields =
        std::tuple{::Ecs::Authoring::Field("Value", &RocketDamageMultipleBlocksCount::Value)};
};

}  // namespace Game::Rockets::Ecs::Components
