#pragma once

#include "Infrastructure/Vibrations/IVibrationController.h"
#include "platform/di/Interfaces.h"

namespace Loading::Services {

using Infrastructure::Vibrations::IVibrationController;

/// Stands in for the haptics controller until it exists: counts start-ups, plays nothing.
class SilentVibrationController : public IVibrationController {
public:
    using Interfaces = di::Interfaces<IVibrationController>;

    void Initialize() override { ++_initializations; }
    void PlayContinuous(float, float, float) override {}
    int Initializations() const { return _initializations; }

private:
    int _initializations = 0;
};

}  // namespace Loading::Services
