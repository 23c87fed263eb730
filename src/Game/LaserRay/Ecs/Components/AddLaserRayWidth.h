/*
 * Holds one laser width value, 0 by default, listed in Fields for authoring.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::LaserRay::Ecs::Components {

struct AddLaserRayWidth {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &AddLaserRayWidth::Value)};
};

}  // namespace Game::LaserRay::Ecs::Components
