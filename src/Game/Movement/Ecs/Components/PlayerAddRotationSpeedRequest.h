/*
 * One amount of rotation speed; InitPlayerRotationSpeedSystem adds up the Values of all such
 * requests.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Movement::Ecs::Components {

struct PlayerAddRotationSpeedRequest {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &PlayerAddRotationSpeedRequest::Value)};
};

}  // namespace Game::Movement::Ecs::Components
