#pragma once

namespace Loading::Services {

/// The haptics controller as start-up sees it.
class IVibrationController {
public:
    virtual ~IVibrationController() = default;
    /// Prepares the controller; called once at start-up.
    virtual void Initialize() = 0;
};

}  // namespace Loading::Services
