/*
 * Registers the shop popup with the lobby under the shop feature, with an opener that goes through
 * the show-shop command.
 */
#include "Meta/Shop/Services/ShopLobbyRegistration.h"

#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Lobby/Services/CommandWindowOpener.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Shop/Commands/ShowShopWindowCommand.h"
#include "Meta/Shop/Presenters/ShopWindowPresenter.h"

#include <stdexcept>
#include <utility>

namespace Meta::Shop::Services {

ShopLobbyRegistration::ShopLobbyRegistration(std::shared_ptr<Lobby::Services::LobbyService> lobby,
                                             std::shared_ptr<Infrastructure::Commands::ICommandsService> commands)
    : _lobby(std::move(lobby)), _commands(commands) {
    // Tests the parameter, as the member is a weak pointer. The constructor copies it rather than
    // moving it, so it is still set here.
    if (!_lobby || !commands) throw std::invalid_argument("ShopLobbyRegistration needs the lobby and the commands");
}

void ShopLobbyRegistration::Initialize() {
    // The opener receives the weak pointer, so this registration does not keep the commands
    // service alive.
    _lobby->RegisterFeatureWindow<Presenters::ShopWindowPresenter>(
        LockButton::FeatureType::Shop,
        Lobby::Services::CommandWindowOpener<Commands::ShowShopWindowCommand>(_commands));
}

}  // namespace Meta::Shop::Services
