#pragma once

#include "packages/vibration/IVibrationController.h"
#include "packages/vibration/VibrationControllerSettings.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"
#include "platform/sdk/Haptics/IHaptics.h"

#include <memory>
#include <string>

namespace engine {
class Prefs;
}

namespace Vibration {

/// Haptics behind the player's choice, kept in the preferences under "vibration_key"
/// (1 on, 0 off; above 0 reads on). Off until Initialize has read it.
class HapticsVibrationController final : public IVibrationController {
public:
    static constexpr const char* VIBRATION_KEY = "vibration_key";

    using Interfaces = di::Interfaces<IVibrationController>;
    using Inject = di::Args<std::shared_ptr<VibrationControllerSettings>, std::shared_ptr<sdk::IHaptics>>;
    /// `prefs` null: the application's store.
    HapticsVibrationController(std::shared_ptr<VibrationControllerSettings> settings,
                               std::shared_ptr<sdk::IHaptics> haptics, engine::Prefs* prefs = nullptr);

    void Initialize() override;
    void Haptic(sdk::HapticPreset preset) override;
    void SetVibrationState(bool state) override;
    bool IsVibrationEnabled() const override { return _vibrationEnabled; }
    void ContinuousHaptic(float amplitude, float frequency, float duration) override;

private:
    engine::Prefs* Store() const;
    void Write(const std::string& line) const;

    std::shared_ptr<VibrationControllerSettings> _settings;
    std::shared_ptr<sdk::IHaptics> _haptics;
    engine::Prefs* _prefs;
    bool _vibrationEnabled = false;
};

}  // namespace Vibration
