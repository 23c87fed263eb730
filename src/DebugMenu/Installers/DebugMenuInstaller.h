#pragma once

#include "platform/di/Installer.h"

namespace DebugMenu::Installers {

/// The cheat commands' handler, listening from the start of its scene.
class DebugMenuInstaller : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace DebugMenu::Installers
