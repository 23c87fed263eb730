#pragma once

#include "platform/di/Installer.h"

namespace Infrastructure::Installers {

/// The window system of one scene: its own windows container (a copy of the template
/// at "windows/windows_container"), service, keeper, path table and factories. Per
/// scene, so that windows go away with their scene and presenters are built from the
/// scene's bindings.
class WindowsServiceInstaller : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Infrastructure::Installers
