#pragma once

#include "platform/sdk/Haptics/HapticPreset.h"

namespace Game::Vibrations::Configs {

/// Haptics of a block's damage and destruction, per platform. The values are what a
/// new asset starts with.
class VibrationConfig {
public:
    /// One continuous haptic: strength and sharpness 0..1, length in seconds.
    struct VibrationItemSetting {
        float amplitude = 0.f;
        float frequency = 0.f;
        float time = 0.f;
    };

    VibrationItemSetting damageAndroid{0.01607143f, 0.02450518f, 0.02341679f};
    VibrationItemSetting destroyAndroid{0.06428572f, 0.04285714f, 0.03571429f};
    // Kept with the asset; the run plays the continuous settings on every platform.
    sdk::HapticPreset damageIos = sdk::HapticPreset::LightImpact;
    sdk::HapticPreset destroyIos = sdk::HapticPreset::RigidImpact;
};

}  // namespace Game::Vibrations::Configs
