/*
 * Binds the popup opener under its own type and its interfaces, and marks it NonLazy so it exists
 * without anything having to ask for it.
 */
#include "Meta/LobbyPlanetPopup/Installers/LobbyPlanetPopupInstaller.h"

#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/LobbyPlanetPopup/Services/LobbyPlanetPopupOpener.h"
#include "platform/di/Container.h"

namespace Meta::LobbyPlanetPopup::Installers {

void LobbyPlanetPopupInstaller::InstallBindings(di::Container& container) {
    container.BindInterfacesAndSelfTo<Services::LobbyPlanetPopupOpener>().NonLazy();
}

}  // namespace Meta::LobbyPlanetPopup::Installers
