/*
 * Holds the coins paid per unit of resource taken into cargo, as one exposed number.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Resources::Ecs::Components {

struct AddCoinPerResource {
    double Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &AddCoinPerResource::Value)};
};

}  // namespace Game::Resources::Ecs::Components
