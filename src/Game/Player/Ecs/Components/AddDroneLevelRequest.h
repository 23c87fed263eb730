/*
 * A drone level increment; InitPlayerDroneLevelSystem sums these at Init and removes them.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Player::Ecs::Components {

struct AddDroneLevelRequest {
    int Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &AddDroneLevelRequest::Value)};
};

}  // namespace Game::Player::Ecs::Components
