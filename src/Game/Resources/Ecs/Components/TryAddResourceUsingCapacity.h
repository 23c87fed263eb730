/*
 * Describes one resource intake, queued by the block systems and settled by
 * TryAddResourceToBufferSystems.
 */
#pragma once

#include <string>

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Resources::Ecs::Components {

struct TryAddResourceUsingCapacity {
    // The block systems fill these members by position, so their order must stay as it is.
    std::string ID;
    double Count = 0;
    bool UseCapacity = false;

    static constexpr auto Fields =
        std::tuple{::Ecs::Authoring::Field("ID", &TryAddResourceUsingCapacity::ID),
                   ::Ecs::Authoring::Field("Count", &TryAddResourceUsingCapacity::Count),
                   ::Ecs::Authoring::Field("UseCapacity", &TryAddResourceUsingCapacity::UseCapacity)};
};

}  // namespace Game::Resources::Ecs::Components
