#pragma once

#include "platform/di/Installer.h"

namespace Infrastructure::Installers {

/// The "Game" scene: the planet run.
class MainSceneInstaller : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Infrastructure::Installers
