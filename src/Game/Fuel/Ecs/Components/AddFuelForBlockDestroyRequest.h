/*
 * Carries one refund amount; InitFuelForBlockDestroySystem adds these up at start and removes the
 * requests.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Fuel::Ecs::Components {

struct AddFuelForBlockDestroyRequest {
    float Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &AddFuelForBlockDestroyRequest::Value)};
};

}  // namespace Game::Fuel::Ecs::Components
