/*
 * The ship's damage, written by InitPlayerDamageSystem as the sum of its requests.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Player::Ecs::Components {

struct PlayerDamage {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &PlayerDamage::Value)};
};

}  // namespace Game::Player::Ecs::Components
