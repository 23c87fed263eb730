/*
 * Component data with a trail ID and a stage, which starts at 0.
 */
#pragma once

#include <string>

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Looks::Ecs::Components {

struct ReplaceTrail {
    std::string trailID;
    int stage = 0;

    // Each key is tied to its member by pointer, so the two can be renamed separately.
    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("trailID", &ReplaceTrail::trailID),
                                              ::Ecs::Authoring::Field("stage", &ReplaceTrail::stage)};
};

}  // namespace Game::Looks::Ecs::Components
