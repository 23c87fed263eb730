#pragma once

#include "Infrastructure/Vibrations/IVibrationController.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"
#include "platform/sdk/Haptics/IHaptics.h"

#include <memory>

namespace engine {
class Prefs;
}

namespace Infrastructure::Vibrations {

/// Haptics behind the player's vibration setting, kept in the preferences under
/// "vibration_key" (1 on, 0 off; on when never set). The setting is read at every
/// request, so a change in the settings counts at once.
class VibrationController final : public IVibrationController {
public:
    static constexpr const char* VibrationKey = "vibration_key";

    using Interfaces = di::Interfaces<IVibrationController>;
    using Inject = di::Args<std::shared_ptr<sdk::IHaptics>>;
    /// `prefs` null: the application's store.
    explicit VibrationController(std::shared_ptr<sdk::IHaptics> haptics, engine::Prefs* prefs = nullptr);

    void Initialize() override;
    void Haptic(sdk::HapticPreset preset) override;
    void ContinuousHaptic(float amplitude, float frequency, float duration) override;

    bool IsVibrationOn() const;
    void SetVibrationState(bool on);

private:
    engine::Prefs* Store() const;

    std::shared_ptr<sdk::IHaptics> _haptics;
    engine::Prefs* _prefs;
};

}  // namespace Infrastructure::Vibrations
