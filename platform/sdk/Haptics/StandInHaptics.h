#pragma once

#include "platform/sdk/Haptics/IHaptics.h"

#include <memory>
#include <vector>

namespace sdk {

class SdlRumble;

/// The desktop's haptics: behaves like the vendor library (nothing plays before
/// Initialize or while disabled) and records every pattern it played. A windowed game
/// with a rumble device (a game controller) also feels them there.
class StandInHaptics final : public IHaptics {
public:
    struct Played {
        bool constant = false;
        HapticPreset preset = HapticPreset::Selection;     // for a pattern
        float amplitude = 0, frequency = 0, duration = 0;  // for a constant vibration
    };

    StandInHaptics();
    ~StandInHaptics() override;
    StandInHaptics(const StandInHaptics&) = delete;
    StandInHaptics& operator=(const StandInHaptics&) = delete;

    void Initialize() override;
    void SetHapticsEnabled(bool enabled) override { _enabled = enabled; }
    void PlayPreset(HapticPreset preset) override;
    void PlayConstant(float amplitude, float frequency, float duration) override;

    bool IsInitialized() const { return _initialized; }
    bool IsEnabled() const { return _enabled; }
    const std::vector<Played>& History() const { return _played; }
    int PlayedCount() const { return static_cast<int>(_played.size()); }
    bool HasDevice() const { return _rumble != nullptr; }

private:
    bool CanPlay() const { return _initialized && _enabled; }

    bool _initialized = false;
    bool _enabled = true;
    std::vector<Played> _played;
    std::unique_ptr<SdlRumble> _rumble;
};

}  // namespace sdk
