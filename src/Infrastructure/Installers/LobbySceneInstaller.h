#pragma once

#include "platform/di/Installer.h"

namespace Infrastructure::Installers {

/// The "Lobby" scene: the meta game.
class LobbySceneInstaller : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Infrastructure::Installers
