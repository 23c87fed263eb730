/*
 * Logs each haptic request and passes it to the controller as one continuous haptic, with
 * amplitude, frequency and time taken from the configuration entry that the vibration type
 * selects.
 */
#include "Game/Vibrations/Services/VibrationEcsWrapper.h"

#include <string>

#include "Game/Vibrations/Configs/VibrationConfig.h"
#include "platform/core/Log.h"

namespace Game::Vibrations::Services {

namespace {

constexpr const char* LogChannel = "engine";

// A value without a name falls out of the switch and is logged as its number, so 7 gives "7".
std::string TypeName(VibrationType type) {
    switch (type) {
        case VibrationType::Damage:
            return "Damage";
        case VibrationType::Destroy:
            return "Destroy";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace

VibrationEcsWrapper::VibrationEcsWrapper(std::shared_ptr<Vibration::IVibrationController> controller)
    : _controller(std::move(controller)) {
    core::Log(core::LogLevel::Info, LogChannel, "[Vibration Wrapper]: Created!");
}

void VibrationEcsWrapper::Haptic(VibrationType type, const Configs::VibrationConfig* config) {
    core::Log(core::LogLevel::Info, LogChannel, "[Vibration Wrapper]: play haptic: " + TypeName(type));
    // Checked after the log line, so a request that cannot be played still leaves a trace.
    if (!config || !_controller) return;
    // Every type but Damage plays the destruction's setting.
    const Configs::VibrationConfig::VibrationItemSetting& setting =
        type == VibrationType::Damage ? config->damageAndroid : config->destroyAndroid;
    _controller->ContinuousHaptic(setting.amplitude, setting.frequency, setting.time);
}

}  // namespace Game::Vibrations::Services
