/*
 * Holds one laser length value, 0 by default, listed in Fields for authoring.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::LaserRay::Ecs::Components {

struct AddLaserRayLength {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &AddLaserRayLength::Value)};
};

}  // namespace Game::LaserRay::Ecs::Components
