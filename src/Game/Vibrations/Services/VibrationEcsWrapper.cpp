#include "Game/Vibrations/Services/VibrationEcsWrapper.h"

#include <string>

#include "Game/Vibrations/Configs/VibrationConfig.h"
#include "platform/core/Log.h"

namespace Game::Vibrations::Services {

void VibrationEcsWrapper::Haptic(VibrationType type, const Configs::VibrationConfig* config) {
    core::Log(
        core::LogLevel::Info, "engine",
        std::string("[Vibration Wrapper]: play haptic: ") + (type == VibrationType::Destroy ? "Destroy" : "Damage"));
    if (!config || !_controller) return;
    const Configs::HapticSetting& setting =
        type == VibrationType::Destroy ? config->destroyAndroid : config->damageAndroid;
    _controller->PlayContinuous(setting.amplitude, setting.frequency, setting.time);
}

}  // namespace Game::Vibrations::Services
