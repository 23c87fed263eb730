/*
 * One contribution to the run's gravity ramp; InitGravitySystem adds it to the others and then
 * removes it.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Gravity::Ecs::Components {

struct GravityAddRequest {
    float MaxTime = 0;
    float MaxGravity = 0;
    float MinGravity = 0;

    // Lists the authored members by name; the member pointers must belong to this struct, not to
    // Gravity.
    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("MaxTime", &GravityAddRequest::MaxTime),
                                              ::Ecs::Authoring::Field("MaxGravity", &GravityAddRequest::MaxGravity),
                                              ::Ecs::Authoring::Field("MinGravity", &GravityAddRequest::MinGravity)};
};

}  // namespace Game::Gravity::Ecs::Components
