#pragma once

#include "Meta/GlobalMap/Input/IPlanetClickAction.h"
#include "platform/di/Args.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"
#include "platform/tasks/Task.h"

#include <memory>
#include <string>

namespace Infrastructure::Commands {
class ICommandsService;
}
namespace Meta::Lobby::Services {
class LobbyService;
}

namespace Meta::LobbyPlanetPopup::Services {

/// Opens the planet popup from a tap on a planet of the map and from the lobby's Play.
class LobbyPlanetPopupOpener final : public GlobalMap::Input::IPlanetClickAction, public di::IInitializable {
public:
    using Interfaces = di::Interfaces<GlobalMap::Input::IPlanetClickAction>;
    using Inject = di::Args<std::shared_ptr<Infrastructure::Commands::ICommandsService>,
                            std::shared_ptr<Lobby::Services::LobbyService>>;
    LobbyPlanetPopupOpener(std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
                           std::shared_ptr<Lobby::Services::LobbyService> lobby);

    /// Registers the popup with the lobby.
    void Initialize() override;
    void OnPlanetClick(const std::string& planetId) override;
    tasks::Task<> Show(const std::string& planetId);

private:
    std::shared_ptr<Infrastructure::Commands::ICommandsService> _commands;
    std::shared_ptr<Lobby::Services::LobbyService> _lobby;
};

}  // namespace Meta::LobbyPlanetPopup::Services
