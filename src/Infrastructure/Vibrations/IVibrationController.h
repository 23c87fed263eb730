#pragma once

#include "platform/sdk/Haptics/HapticPreset.h"

namespace Infrastructure::Vibrations {

/// The device's haptics, switched by the player's setting: with vibration off every
/// request is logged and nothing is played.
class IVibrationController {
public:
    virtual ~IVibrationController() = default;
    virtual void Initialize() = 0;
    /// Plays one of the haptics library's patterns.
    virtual void Haptic(sdk::HapticPreset preset) = 0;
    /// A constant haptic: amplitude and frequency in 0..1, duration in seconds.
    virtual void ContinuousHaptic(float amplitude, float frequency, float duration) = 0;
};

}  // namespace Infrastructure::Vibrations
