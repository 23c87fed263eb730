#pragma once

#include "platform/di/Installer.h"

namespace Infrastructure::Installers {

/// The "Loading" scene.
class LoadingSceneInstaller : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Infrastructure::Installers
