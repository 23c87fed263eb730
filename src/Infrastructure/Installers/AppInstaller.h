#pragma once

#include "platform/di/Installer.h"

namespace Infrastructure::Installers {

/// The application's own services, bound first in the application container.
class AppInstaller : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Infrastructure::Installers
