/*
 * Stores one float, 0 by default, and lists it for authoring under the name "FuelMultiplicator".
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Blocks::Ecs::Components {

struct LiquidBlock {
    float FuelMultiplicator = 0;

    static constexpr auto Fields =
        std::tuple{::Ecs::Authoring::Field("FuelMultiplicator", &LiquidBlock::FuelMultiplicator)};
};

}  // namespace Game::Blocks::Ecs::Components
