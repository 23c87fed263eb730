/*
 * Ties the settings presenter to the lobby's settings feature and supplies an opener that works
 * through the show command. Construction only checks and stores; nothing is registered until
 * Initialize runs.
 */
#include "Meta/Settings/Services/SettingsLobbyRegistration.h"

#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Lobby/Services/CommandWindowOpener.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Settings/Commands/ShowSettingsWindowCommand.h"
#include "Meta/Settings/Presenters/SettingsWindowPresenter.h"

#include <stdexcept>
#include <utility>

namespace Meta::Settings::Services {

SettingsLobbyRegistration::SettingsLobbyRegistration(
    std::shared_ptr<Lobby::Services::LobbyService> lobby,
    std::shared_ptr<Infrastructure::Commands::ICommandsService> commands)
    : _lobby(std::move(lobby)), _commands(commands) {
    // The lobby is tested through the member because the parameter has been moved from; the
    // commands through the parameter, since a weak pointer has no null test.
    if (!_lobby || !commands) throw std::invalid_argument("SettingsLobbyRegistration needs the lobby and the commands");
}

void SettingsLobbyRegistration::Initialize() {
    _lobby->RegisterFeatureWindow<Presenters::SettingsWindowPresenter>(
        LockButton::FeatureType::Settings,
        Lobby::Services::CommandWindowOpener<Commands::ShowSettingsWindowCommand>(_commands));
}

}  // namespace Meta::Settings::Services
