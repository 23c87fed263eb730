#pragma once

#include "Ecs/Authoring/ComponentFields.h"
#include "Game/Player/Configs/ShipDepartureDescriptor.h"
#include "platform/tasks/CancellationToken.h"

namespace Game::ShipDeparture::Ecs::Components {

struct ShipDepartureSettings {
    Game::Player::Configs::ShipDepartureDescriptor Value;
    /// The scene the departure plays in: once it is cancelled the sequence stops
    /// without bringing input, cooldowns or the HUD back. None for authored entities.
    tasks::CancellationToken SceneToken;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &ShipDepartureSettings::Value)};
};

}  // namespace Game::ShipDeparture::Ecs::Components
