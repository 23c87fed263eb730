/*
 * Stores one integer stage, 0 by default, and lists it for authoring as "CurrentStage".
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Blocks::Ecs::Components {

struct CoreStage {
    int CurrentStage = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("CurrentStage", &CoreStage::CurrentStage)};
};

}  // namespace Game::Blocks::Ecs::Components
