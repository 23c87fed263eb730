#pragma once

#include "Loading/Services/IVibrationController.h"
#include "platform/di/Interfaces.h"

namespace Loading::Services {

/// Stands in for the haptics controller until it exists.
class SilentVibrationController : public IVibrationController {
public:
    using Interfaces = di::Interfaces<IVibrationController>;

    void Initialize() override { ++_initializations; }
    int Initializations() const { return _initializations; }

private:
    int _initializations = 0;
};

}  // namespace Loading::Services
