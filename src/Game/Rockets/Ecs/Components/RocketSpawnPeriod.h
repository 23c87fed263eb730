/*
 * The period CreateRocketsSystem passes to ForEachReady when it serves spawn requests; zero by
 * default.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Rockets::Ecs::Components {

struct RocketSpawnPeriod {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &RocketSpawnPeriod::Value)};
};

}  // namespace Game::Rockets::Ecs::Components
