#pragma once

namespace Game::Player::Configs {

/// Timing and distance of the ship leaving the mothership (seconds and world units).
struct ShipDepartureDescriptor {
    float SequenceDelay = 0;
    float OpenDoorDuration = 0;
    float DepartureDuration = 0;
    float DepartureDistance = 0;
    float HUDFadeDuration = 0;
};

}  // namespace Game::Player::Configs
