/*
 * The total drone level that InitPlayerDroneLevelSystem writes on the ship.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Player::Ecs::Components {

struct DroneLevel {
    int Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &DroneLevel::Value)};
};

}  // namespace Game::Player::Ecs::Components
