/*
 * Holds the point where the ship's main root ends its departure slide, exposed to authoring as the
 * field "Value".
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"
#include "platform/math/Vector3.h"

namespace Game::ShipDeparture::Ecs::Components {

struct ShipDepartureEndPosition {
    engine::Vector3 Value;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &ShipDepartureEndPosition::Value)};
};

}  // namespace Game::ShipDeparture::Ecs::Components
