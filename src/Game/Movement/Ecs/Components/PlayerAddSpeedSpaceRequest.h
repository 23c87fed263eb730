/*
 * Component data with a single float, 0 unless set, authored under the key "Value".
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Movement::Ecs::Components {

struct PlayerAddSpeedSpaceRequest {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &PlayerAddSpeedSpaceRequest::Value)};
};

}  // namespace Game::Movement::Ecs::Components
