/*
 * A one-number request whose Value can be authored as data and defaults to 0.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Fuel::Ecs::Components {

struct AddFuelRequest {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &AddFuelRequest::Value)};
};

}  // namespace Game::Fuel::Ecs::Components
