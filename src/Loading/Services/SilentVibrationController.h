/*
 * Satisfies the haptics interface without any device behind it: both play requests are dropped
 * without a log line, whatever their arguments.
 */
#pragma once

#include "Infrastructure/Vibrations/IVibrationController.h"
#include "platform/di/Interfaces.h"

namespace Loading::Services {

using Infrastructure::Vibrations::IVibrationController;

/// The loading scene's haptics: counts start-ups, plays nothing.
class SilentVibrationController : public IVibrationController {
public:
    using Interfaces = di::Interfaces<IVibrationController>;

    void Initialize() override { ++_initializations; }
    void Haptic(sdk::HapticPreset) override {}
    void ContinuousHaptic(float, float, float) override {}
    int Initializations() const { return _initializations; }

private:
    // Counted per object and never reset, so a second Initialize on the same controller shows as
    // 2.
    int _initializations = 0;
};

}  // namespace Loading::Services
