#pragma once

#include "Game/Gravity/Data/GravityData.h"

namespace Game::Input::Data {

/// Older movement tuning, kept for data that still carries it; the run takes its
/// values from the ship's components instead.
struct InputSettingsData {
    float playerMaxSpeedInsidePlanet = 4;
    float playerMaxSpeedOutsidePlanet = 0.5f;
    float lerpSpeed = 0.1f;
    float playerRotationSpeed = 7;
    Gravity::Data::GravityData gravityData;
};

}  // namespace Game::Input::Data
