/*
 * The number of live rockets CreateRocketsSystem fills up to; zero launches none.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Rockets::Ecs::Components {

struct RocketCount {
    int Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &RocketCount::Value)};
};

}  // namespace Game::Rockets::Ecs::Components
