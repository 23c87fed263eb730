#pragma once

#include "platform/sdk/Haptics/IHaptics.h"

namespace sdk {

/// Desktop builds have no motor: every request is counted and nothing is felt.
class SilentHaptics final : public IHaptics {
public:
    void PlayPreset(HapticPreset) override { ++_played; }
    void PlayConstant(float, float, float) override { ++_played; }
    int Played() const { return _played; }

private:
    int _played = 0;
};

}  // namespace sdk
