/*
 * Registers the settings and the controller with the container. The settings go in as the ready
 * instance given to the constructor, which rejects null, and the single controller then receives
 * that instance by constructor injection.
 */
#include "packages/vibration/VibrationControllerInstaller.h"

#include "packages/vibration/HapticsVibrationController.h"
#include "platform/di/Container.h"

#include <stdexcept>
#include <utility>

namespace Vibration {

VibrationControllerInstaller::VibrationControllerInstaller(std::shared_ptr<VibrationControllerSettings> settings)
    : _settings(std::move(settings)) {
    if (!_settings) throw std::invalid_argument("VibrationControllerInstaller needs its settings");
}

void VibrationControllerInstaller::InstallBindings(di::Container& container) {
    container.Bind<VibrationControllerSettings>().FromInstance(_settings);
    container.Bind<IVibrationController>().To<HapticsVibrationController>().AsSingle();
}

}  // namespace Vibration
