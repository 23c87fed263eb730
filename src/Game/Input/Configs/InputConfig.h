#pragma once

namespace Game::Input::Configs {

/// Drag lengths (screen pixels) that give full joystick strength.
struct InputConfig {
    float inputThresholdMagnitudeEditor = 100.f;  // pointer-driven desktop variant
    float inputThresholdMagnitudeMobile = 10.f;
};

}  // namespace Game::Input::Configs
