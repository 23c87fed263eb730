#pragma once

#include "packages/vibration/VibrationControllerSettings.h"
#include "platform/di/Installer.h"

#include <memory>

namespace Vibration {

/// The settings and the controller, one each. The device's sdk::IHaptics is bound by the
/// application.
class VibrationControllerInstaller : public di::Installer {
public:
    explicit VibrationControllerInstaller(std::shared_ptr<VibrationControllerSettings> settings);
    void InstallBindings(di::Container& container) override;

private:
    std::shared_ptr<VibrationControllerSettings> _settings;
};

}  // namespace Vibration
