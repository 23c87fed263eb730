/*
 * Registers the shuttles window with the lobby during Initialize, pairing the window's presenter
 * with an opener built on the command that shows it.
 */
#include "Meta/Shuttles/Services/ShuttlesFeatureWindowRegistration.h"

#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Lobby/Services/CommandWindowOpener.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Shuttles/Commands/ShowShuttlesWindowCommand.h"
#include "Meta/Shuttles/Presenters/ShuttlesWindowPresenter.h"

#include <stdexcept>
#include <utility>

namespace Meta::Shuttles::Services {

ShuttlesFeatureWindowRegistration::ShuttlesFeatureWindowRegistration(
    std::shared_ptr<Lobby::Services::LobbyService> lobby,
    std::shared_ptr<Infrastructure::Commands::ICommandsService> commands)
    : _lobby(std::move(lobby)), _commands(commands) {
    // Tests the commands parameter, not the member, because the member is a weak pointer.
    if (!_lobby || !commands)
        throw std::invalid_argument("ShuttlesFeatureWindowRegistration needs the lobby and the commands");
}

void ShuttlesFeatureWindowRegistration::Initialize() {
    // The opener receives the weak pointer too, so registering the window does not by itself keep
    // the commands service alive.
    _lobby->RegisterFeatureWindow<Presenters::ShuttlesWindowPresenter>(
        LockButton::FeatureType::Shuttles,
        Lobby::Services::CommandWindowOpener<Commands::ShowShuttlesWindowCommand>(_commands));
}

}  // namespace Meta::Shuttles::Services
