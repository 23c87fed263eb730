#pragma once

#include "platform/di/Installer.h"

namespace Infrastructure::Installers {

/// The tuning data assets, bound as instances in the application container.
class ConfigsInstaller : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Infrastructure::Installers
