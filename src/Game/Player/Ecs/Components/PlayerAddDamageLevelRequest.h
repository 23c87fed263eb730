/*
 * A damage level increment; InitPlayerDamageLevelSystem sums these at Init and removes them.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Player::Ecs::Components {

struct PlayerAddDamageLevelRequest {
    int Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &PlayerAddDamageLevelRequest::Value)};
};

}  // namespace Game::Player::Ecs::Components
