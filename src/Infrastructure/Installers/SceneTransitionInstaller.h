#pragma once

#include "platform/di/Installer.h"

namespace Infrastructure::Installers {

/// The overlay that covers scene changes; it outlives scene loads.
class SceneTransitionInstaller : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Infrastructure::Installers
