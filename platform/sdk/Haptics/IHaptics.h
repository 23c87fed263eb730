#pragma once

#include "platform/sdk/Haptics/HapticPreset.h"

namespace sdk {

/// The device's vibration motor. A phone build puts the vendor haptics library behind it.
class IHaptics {
public:
    virtual ~IHaptics() = default;
    /// Starts the library; requests before it play nothing.
    virtual void Initialize() = 0;
    /// Whether haptics may play at all (the player's setting).
    virtual void SetHapticsEnabled(bool enabled) = 0;
    /// Plays a ready-made pattern.
    virtual void PlayPreset(HapticPreset preset) = 0;
    /// A constant vibration: `amplitude` and `frequency` in 0..1, `duration` in seconds.
    virtual void PlayConstant(float amplitude, float frequency, float duration) = 0;
};

}  // namespace sdk
