#pragma once

#include "platform/di/Installer.h"

namespace Infrastructure::Installers {

/// The object that stops the ads when the application ends, made at start.
class AdsBootstrapInstaller : public di::Installer {
public:
    static constexpr const char* ObjectName = "AdsBootstraper";
    void InstallBindings(di::Container& container) override;
};

}  // namespace Infrastructure::Installers
