#pragma once

#include "platform/di/Installer.h"

namespace Infrastructure::Installers {

/// The window system, for every scene.
class WindowsServiceInstaller : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Infrastructure::Installers
