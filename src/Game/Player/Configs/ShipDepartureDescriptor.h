/*
 * Holds the numbers of the ship's departure together with a compile-time table that pairs each
 * field with its name. PlayerCreationConfig::FromAsset reads through that table, while
 * PlayerCreationConfigReader spells the names out itself.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Game::Player::Configs {

/// Timing and distance of the ship leaving the mothership (seconds and world units).
struct ShipDepartureDescriptor {
    float SequenceDelay = 0;
    float OpenDoorDuration = 0;
    float DepartureDuration = 0;
    float DepartureDistance = 0;
    float HUDFadeDuration = 0;

    // A field left out of this table is refused as an unknown member by ReadDescriptor.
    static constexpr auto Fields =
        std::tuple{::Ecs::Authoring::Field("SequenceDelay", &ShipDepartureDescriptor::SequenceDelay),
                   ::Ecs::Authoring::Field("OpenDoorDuration", &ShipDepartureDescriptor::OpenDoorDuration),
                   ::Ecs::Authoring::Field("DepartureDuration", &ShipDepartureDescriptor::DepartureDuration),
                   ::Ecs::Authoring::Field("DepartureDistance", &ShipDepartureDescriptor::DepartureDistance),
                   ::Ecs::Authoring::Field("HUDFadeDuration", &ShipDepartureDescriptor::HUDFadeDuration)};
};

}  // namespace Game::Player::Configs
