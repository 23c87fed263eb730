/*
 * Component data with a drill ID and a stage, which starts at 0.
 */
#pragma once

#include <string>

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Looks::Ecs::Components {

struct ReplaceDrill {
    std::string DrillID;
    int stage = 0;

    // The keys are separate strings, so renaming a member does not rename its key.
    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("DrillID", &ReplaceDrill::DrillID),
                                              ::Ecs::Authoring::Field("stage", &ReplaceDrill::stage)};
};

}  // namespace Game::Looks::Ecs::Components
