#pragma once

#include "Meta/MetaInput/Configs/MetaInputServiceConfig.h"
#include "platform/di/Installer.h"

#include <memory>

namespace Meta::MetaInput::Installers {

/// The lobby's pointer reading: touches on a phone, the mouse (with its wheel) on a
/// desktop, where the touch variant could not zoom.
class MetaInputInstaller : public di::Installer {
public:
    explicit MetaInputInstaller(std::shared_ptr<Configs::MetaInputServiceConfig> serviceConfig, bool touchScreen)
        : _serviceConfig(std::move(serviceConfig)), _touchScreen(touchScreen) {}

    void InstallBindings(di::Container& container) override;

    /// True on phone builds.
    static bool IsTouchScreenPlatform();

private:
    std::shared_ptr<Configs::MetaInputServiceConfig> _serviceConfig;
    bool _touchScreen;
};

}  // namespace Meta::MetaInput::Installers
