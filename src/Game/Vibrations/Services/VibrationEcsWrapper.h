#pragma once

#include <memory>

#include "Ecs/IEcsInjectable.h"
#include "packages/vibration/IVibrationController.h"
#include "Game/Vibrations/VibrationType.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

namespace Game::Vibrations::Configs {
class VibrationConfig;
}  // namespace Game::Vibrations::Configs

namespace Game::Vibrations::Services {

/// The run's way to the device haptics: the player's setting decides in the controller.
class VibrationEcsWrapper final : public ::Ecs::IEcsInjectable {
public:
    using Interfaces = di::Interfaces<::Ecs::IEcsInjectable>;
    using Inject = di::Args<std::shared_ptr<Vibration::IVibrationController>>;
    /// Logs "[Vibration Wrapper]: Created!".
    explicit VibrationEcsWrapper(std::shared_ptr<Vibration::IVibrationController> controller);

    /// Logs the type, then plays the configuration's damage setting for Damage and its
    /// destroy setting for any other type; a missing configuration plays nothing.
    void Haptic(VibrationType type, const Configs::VibrationConfig* config);

private:
    std::shared_ptr<Vibration::IVibrationController> _controller;
};

}  // namespace Game::Vibrations::Services
