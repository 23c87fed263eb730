/*
 * Carries one share of the coin-per-resource rate, which InitAddCoinPerResource sums with the
 * others and removes.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Resources::Ecs::Components {

struct AddCoinPerResourceRequest {
    double Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &AddCoinPerResourceRequest::Value)};
};

}  // namespace Game::Resources::Ecs::Components
