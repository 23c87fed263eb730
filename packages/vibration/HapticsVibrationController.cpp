/*
 * Gates the device's haptics behind a stored on/off flag. Initialize is expected first: the flag
 * starts false, and until it is set both play methods return early. SetVibrationState changes the
 * flag, the preference and the device's own switch together, while the play methods consult only
 * the flag in memory.
 */
#include "packages/vibration/HapticsVibrationController.h"

#include "platform/core/Log.h"
#include "platform/engine/Prefs.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace Vibration {

namespace {

constexpr const char* LogChannel = "engine";
constexpr const char* LogPrefix = "[HapticsVibrationController] ";

const char* StateText(bool state) { return state ? "True" : "False"; }

}  // namespace

HapticsVibrationController::HapticsVibrationController(std::shared_ptr<VibrationControllerSettings> settings,
                                                       std::shared_ptr<sdk::IHaptics> haptics, engine::Prefs* prefs)
    : _settings(std::move(settings)), _haptics(std::move(haptics)), _prefs(prefs) {
    if (!_settings) throw std::invalid_argument("HapticsVibrationController needs its settings");
    if (!_haptics) throw std::invalid_argument("HapticsVibrationController needs the device's haptics");
}

// Without an injected store the current one is looked up at each call; the result may be null, so
// callers check it.
engine::Prefs* HapticsVibrationController::Store() const { return _prefs ? _prefs : engine::Prefs::Current(); }

// Silent unless logging is on; the error report in Haptic calls core::Log directly and so does not
// depend on that setting.
void HapticsVibrationController::Write(const std::string& line) const {
    if (_settings->logging) core::Log(core::LogLevel::Info, LogChannel, LogPrefix + line);
}

void HapticsVibrationController::Initialize() {
    _haptics->Initialize();
    engine::Prefs* prefs = Store();
    if (prefs && prefs->HasKey(VIBRATION_KEY)) {
        // A saved value wins over the default: 1 or 5 reads as on, 0 or -3 as off.
        _vibrationEnabled = prefs->GetInt(VIBRATION_KEY) > 0;
    } else {
        _vibrationEnabled = _settings->enabledOnDefault;
        // Saving the default on the first run pins it: a later change of enabledOnDefault does not
        // reach a player who already has the key.
        if (prefs) prefs->SetInt(VIBRATION_KEY, _vibrationEnabled ? 1 : 0);
    }
    _haptics->SetHapticsEnabled(_vibrationEnabled);
    Write(std::string("Initialized. Vibration state: ") + StateText(_vibrationEnabled));
}

void HapticsVibrationController::SetVibrationState(bool state) {
    _vibrationEnabled = state;
    if (engine::Prefs* prefs = Store()) prefs->SetInt(VIBRATION_KEY, state ? 1 : 0);
    _haptics->SetHapticsEnabled(state);
    Write(std::string("State changed. Current state: ") + StateText(state));
}

void HapticsVibrationController::Haptic(sdk::HapticPreset preset) {
    const std::string name = sdk::HapticPresetName(preset);
    if (!_vibrationEnabled) {
        Write("Try Haptic: " + name + ", but vibration disabled");
        return;
    }
    try {
        _haptics->PlayPreset(preset);
    } catch (const std::exception& e) {
        // A failing motor must not take the caller down; always reported.
        core::Log(core::LogLevel::Error, LogChannel, LogPrefix + std::string(e.what()));
    }
    Write("Haptic: " + name + ", Played!");
}

void HapticsVibrationController::ContinuousHaptic(float amplitude, float frequency, float duration) {
    if (!_vibrationEnabled) {
        Write("Try ContinuousHaptic, but vibration disabled");
        return;
    }
    _haptics->PlayConstant(amplitude, frequency, duration);
}

}  // namespace Vibration
