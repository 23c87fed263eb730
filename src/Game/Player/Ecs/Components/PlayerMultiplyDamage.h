/*
 * A single float, 0 until set, that authored data can fill under the name Value.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Player::Ecs::Components {

struct PlayerMultiplyDamage {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &PlayerMultiplyDamage::Value)};
};

}  // namespace Game::Player::Ecs::Components
