#pragma once

namespace Game::Vibrations::Configs {

/// One continuous haptic: strength and sharpness 0..1, length in seconds.
struct HapticSetting {
    float amplitude = 0.f;
    float frequency = 0.f;
    float time = 0.f;
};

}  // namespace Game::Vibrations::Configs
