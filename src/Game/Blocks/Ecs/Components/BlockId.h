/*
 * Stores one integer id, 0 by default, and lists it for authoring as "ID".
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Blocks::Ecs::Components {

struct BlockId {
    int ID = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("ID", &BlockId::ID)};
};

}  // namespace Game::Blocks::Ecs::Components
