/*
 * Holds the gravity ramp in effect for the run, which InitGravitySystem creates from the summed
 * requests.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Gravity::Ecs::Components {

struct Gravity {
    float MaxTime = 0;
    float MaxGravity = 0;
    float MinGravity = 0;

    // Pairs each member with its authoring name, so a new member needs an entry here too.
    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("MaxTime", &Gravity::MaxTime),
                                              ::Ecs::Authoring::Field("MaxGravity", &Gravity::MaxGravity),
                                              ::Ecs::Authoring::Field("MinGravity", &Gravity::MinGravity)};
};

}  // namespace Game::Gravity::Ecs::Components
