#pragma once

#include "platform/di/Installer.h"

namespace Meta::LobbyPlanetPopup::Installers {

/// The planet popup's way in: map taps and the lobby's Play on a completed planet.
class LobbyPlanetPopupInstaller final : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Meta::LobbyPlanetPopup::Installers
