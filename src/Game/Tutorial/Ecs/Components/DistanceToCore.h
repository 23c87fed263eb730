/*
 * Holds a squared distance: an offset of (3, 4, 0) is stored as 25, not 5.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Tutorial::Ecs::Components {

struct DistanceToCore {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &DistanceToCore::Value)};
};

}  // namespace Game::Tutorial::Ecs::Components
