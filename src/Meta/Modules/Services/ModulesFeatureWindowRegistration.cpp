/*
 * Registers the modules window with the lobby under the Modules feature, pairing the presenter
 * type with an opener built on the show command. Nothing is registered until Initialize runs.
 */
#include "Meta/Modules/Services/ModulesFeatureWindowRegistration.h"

#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Lobby/Services/CommandWindowOpener.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Modules/Commands/ShowModulesWindowCommand.h"
#include "Meta/Modules/Presenters/ModulesWindowPresenter.h"

#include <stdexcept>
#include <utility>

namespace Meta::Modules::Services {

ModulesFeatureWindowRegistration::ModulesFeatureWindowRegistration(
    std::shared_ptr<Lobby::Services::LobbyService> lobby,
    std::shared_ptr<Infrastructure::Commands::ICommandsService> commands)
    : _lobby(std::move(lobby)), _commands(commands) {
    // The parameter was copied into the weak pointer and not moved, so it can still be tested
    // here; a weak pointer has no direct null test.
    if (!_lobby || !commands)
        throw std::invalid_argument("ModulesFeatureWindowRegistration needs the lobby and the commands");
}

void ModulesFeatureWindowRegistration::Initialize() {
    _lobby->RegisterFeatureWindow<Presenters::ModulesWindowPresenter>(
        LockButton::FeatureType::Modules,
        Lobby::Services::CommandWindowOpener<Commands::ShowModulesWindowCommand>(_commands));
}

}  // namespace Meta::Modules::Services
