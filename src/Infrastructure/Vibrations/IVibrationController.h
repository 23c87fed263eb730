#pragma once

namespace Infrastructure::Vibrations {

/// The device's haptics, switched by the player's setting.
class IVibrationController {
public:
    virtual ~IVibrationController() = default;
    virtual void Initialize() = 0;
    virtual void PlayContinuous(float amplitude, float frequency, float time) = 0;
};

}  // namespace Infrastructure::Vibrations
