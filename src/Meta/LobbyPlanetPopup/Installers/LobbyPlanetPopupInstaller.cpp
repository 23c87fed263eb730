#include "Meta/LobbyPlanetPopup/Installers/LobbyPlanetPopupInstaller.h"

#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/LobbyPlanetPopup/Services/LobbyPlanetPopupOpener.h"
#include "UI/IconsConverter/Configs/IconsTextConfig.h"
#include "UI/IconsConverter/Installers/IconsTextInstaller.h"
#include "platform/di/Container.h"
#include "platform/ui/TextSpriteSet.h"

#include <memory>

namespace Meta::LobbyPlanetPopup::Installers {

void LobbyPlanetPopupInstaller::InstallBindings(di::Container& container) {
    // The price labels carry the currency icons inline.
    auto icons = std::make_shared<UI::IconsConverter::Configs::IconsTextConfig>(
        UI::IconsConverter::Configs::IconsTextConfig::Load());
    for (const auto& data : icons->datas) engine::ui::TextSpriteSet::Default()->Add(data.indexText, data.icon);
    container.Install<UI::IconsConverter::Installers::IconsTextInstaller>(icons);
    container.BindInterfacesAndSelfTo<Services::LobbyPlanetPopupOpener>().NonLazy();
}

}  // namespace Meta::LobbyPlanetPopup::Installers
