/*
 * The period CreateLaserRaySystem reads from the parameters container and passes to ForEachReady.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::LaserRay::Ecs::Components {

struct LaserRaySpawnPeriod {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &LaserRaySpawnPeriod::Value)};
};

}  // namespace Game::LaserRay::Ecs::Components
