#pragma once

#include "Game/Input/Configs/GravityData.h"

namespace Game::Input::Configs {

/// Reference steering values; a run takes its own from the ship's components instead.
struct InputSettingsData {
    float playerMaxSpeedInsidePlanet = 4.f;
    float playerMaxSpeedOutsidePlanet = 0.5f;
    float lerpSpeed = 0.1f;
    float playerRotationSpeed = 7.f;
    GravityData gravityData;
};

}  // namespace Game::Input::Configs
