/*
 * A request with one duration, 0 until set, which authored data can fill by name.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Player::Ecs::Components {

struct DisablePlayerCenterRequest {
    float Duration = 0;

    static constexpr auto Fields =
        std::tuple{::Ecs::Authoring::Field("Duration", &DisablePlayerCenterRequest::Duration)};
};

}  // namespace Game::Player::Ecs::Components
