/*
 * An amount that InitAnnouncerIntervalSystem adds to the configured announcer interval before it
 * removes the request.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Player::Ecs::Components {

struct AddAnnouncerIntervalRequest {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &AddAnnouncerIntervalRequest::Value)};
};

}  // namespace Game::Player::Ecs::Components
