#pragma once

#include "Ecs/Authoring/ComponentFields.h"
#include "Game/Player/Configs/ShipDepartureDescriptor.h"

namespace Game::ShipDeparture::Ecs::Components {

struct ShipDepartureSettings {
    Game::Player::Configs::ShipDepartureDescriptor Value;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &ShipDepartureSettings::Value)};
};

}  // namespace Game::ShipDeparture::Ecs::Components
