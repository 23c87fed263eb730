/*
 * Passes haptic requests to the device while the stored vibration setting is on, and logs the ones
 * it drops. Both play methods ask IsVibrationOn first, which reads the preference through Store.
 * No copy of the flag is kept here, so SetVibrationState has nothing to update but the preference.
 */
#include "Infrastructure/Vibrations/VibrationController.h"

#include "platform/core/Log.h"
#include "platform/engine/Prefs.h"

#include <stdexcept>
#include <utility>

namespace Infrastructure::Vibrations {

namespace {

constexpr const char* LogChannel = "engine";

}  // namespace

VibrationController::VibrationController(std::shared_ptr<sdk::IHaptics> haptics, engine::Prefs* prefs)
    : _haptics(std::move(haptics)), _prefs(prefs) {
    if (!_haptics) throw std::invalid_argument("VibrationController needs the device's haptics");
}

// Without an injected store the current one is looked up at each call, so it may appear after this
// object is built; callers check the result for null.
engine::Prefs* VibrationController::Store() const { return _prefs ? _prefs : engine::Prefs::Current(); }

void VibrationController::Initialize() {
    core::Log(core::LogLevel::Info, LogChannel,
              std::string("[Vibration]: initialized, vibration ") + (IsVibrationOn() ? "on" : "off"));
}

bool VibrationController::IsVibrationOn() const {
    const engine::Prefs* prefs = Store();
    // Vibration counts as on when there is no store or no saved value; otherwise only a stored 0
    // turns it off.
    return !prefs || prefs->GetInt(VibrationKey, 1) != 0;
}

void VibrationController::SetVibrationState(bool on) {
    if (engine::Prefs* prefs = Store()) prefs->SetInt(VibrationKey, on ? 1 : 0);
}

void VibrationController::Haptic(sdk::HapticPreset preset) {
    if (!IsVibrationOn()) {
        core::Log(core::LogLevel::Info, LogChannel, "[Vibration]: vibration is off, haptic not played");
        return;
    }
    _haptics->PlayPreset(preset);
}

void VibrationController::ContinuousHaptic(float amplitude, float frequency, float duration) {
    if (!IsVibrationOn()) {
        core::Log(core::LogLevel::Info, LogChannel, "[Vibration]: vibration is off, continuous haptic not played");
        return;
    }
    _haptics->PlayConstant(amplitude, frequency, duration);
}

}  // namespace Infrastructure::Vibrations
