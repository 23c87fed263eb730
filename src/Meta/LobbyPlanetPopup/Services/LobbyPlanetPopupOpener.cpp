/*
 * Gives the planet popup two entrances that both end in ShowLobbyPlanetPopupCommand: a function
 * registered with the lobby, and a click on a planet. Initialize must run before the lobby can use
 * its entrance, while clicks work from construction on.
 */
#include "Meta/LobbyPlanetPopup/Services/LobbyPlanetPopupOpener.h"

#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/LobbyPlanetPopup/Commands/ShowLobbyPlanetPopupCommand.h"

#include <stdexcept>
#include <utility>

namespace Meta::LobbyPlanetPopup::Services {

LobbyPlanetPopupOpener::LobbyPlanetPopupOpener(std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
                                               std::shared_ptr<Lobby::Services::LobbyService> lobby)
    : _commands(std::move(commands)), _lobby(std::move(lobby)) {
    if (!_commands || !_lobby) throw std::invalid_argument("LobbyPlanetPopupOpener needs the commands and the lobby");
}

void LobbyPlanetPopupOpener::Initialize() {
    // The lobby outlives nothing it is given here but the commands, which belong to the scene too.
    std::weak_ptr<Infrastructure::Commands::ICommandsService> commands = _commands;
    // Captures the weak pointer and not this, so the lobby's copy neither keeps the command
    // service alive nor depends on the opener.
    _lobby->RegisterPlanetPopup([commands](const std::string& planetId) -> tasks::Task<void> {
        auto service = commands.lock();
        // A service that is gone, or a missing command, yields a finished task, so the awaiting
        // caller simply continues.
        if (!service) return tasks::Task<void>::Completed();
        auto show = service->GetAsyncCommand<Commands::ShowLobbyPlanetPopupCommand>();
        return show ? show->AsyncExecute(planetId) : tasks::Task<void>::Completed();
    });
}

tasks::Task<> LobbyPlanetPopupOpener::Show(const std::string& planetId) {
    auto show = _commands->GetAsyncCommand<Commands::ShowLobbyPlanetPopupCommand>();
    return show ? show->AsyncExecute(planetId) : tasks::Task<>::Completed();
}

// A click has nobody to await the popup, so the task is left to run by itself.
void LobbyPlanetPopupOpener::OnPlanetClick(const std::string& planetId) { Show(planetId).Forget(); }

}  // namespace Meta::LobbyPlanetPopup::Services
