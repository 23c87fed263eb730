#pragma once

#include "platform/sdk/Haptics/HapticPreset.h"

namespace Vibration {

/// The one entry for haptics: plays only while the player has vibration on.
class IVibrationController {
public:
    virtual ~IVibrationController() = default;
    /// Starts the device's haptics and reads the saved choice.
    virtual void Initialize() = 0;
    /// Plays one of the haptics library's patterns.
    virtual void Haptic(sdk::HapticPreset preset) = 0;
    /// Sets, saves and applies the player's choice.
    virtual void SetVibrationState(bool state) = 0;
    virtual bool IsVibrationEnabled() const = 0;
    /// A constant haptic: amplitude and frequency in 0..1, duration in seconds.
    virtual void ContinuousHaptic(float amplitude, float frequency, float duration) = 0;
};

}  // namespace Vibration
