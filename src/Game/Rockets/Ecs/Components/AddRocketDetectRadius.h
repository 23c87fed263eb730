/*
 * Holds a single float, zero until set, that authoring data fills under the key "Value".
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Rockets::Ecs::Components {

struct AddRocketDetectRadius {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &AddRocketDetectRadius::Value)};
};

}  // namespace Game::Rockets::Ecs::Components
