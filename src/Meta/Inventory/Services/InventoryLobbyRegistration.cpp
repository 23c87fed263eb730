/*
 * Connects the craft feature of the lobby to the inventory window. Initialize registers three
 * things together: the feature type, an opener that issues the show-inventory command, and a test
 * telling the lobby which presenters count as this feature's window.
 */
#include "Meta/Inventory/Services/InventoryLobbyRegistration.h"

#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Inventory/Commands/ShowInventoryWindowCommand.h"
#include "Meta/Inventory/Presenters/InventoryWindowPresenter.h"
#include "Meta/Lobby/Services/CommandWindowOpener.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/RecipeExecution/Presenters/RecipeExecutionWindowPresenter.h"

#include <stdexcept>
#include <utility>

namespace Meta::Inventory::Services {

InventoryLobbyRegistration::InventoryLobbyRegistration(
    std::shared_ptr<Lobby::Services::LobbyService> lobby,
    std::shared_ptr<Infrastructure::Commands::ICommandsService> commands)
    : _lobby(std::move(lobby)), _commands(commands) {
    // The lobby is checked through the member because the parameter has been moved from. The
    // commands are checked through the parameter, since the member is a weak pointer and cannot be
    // compared with null.
    if (!_lobby || !commands)
        throw std::invalid_argument("InventoryLobbyRegistration needs the lobby and the commands");
}

void InventoryLobbyRegistration::Initialize() {
    _lobby->RegisterFeatureWindow(
        LockButton::FeatureType::Craft,
        Lobby::Services::CommandWindowOpener<Commands::ShowInventoryWindowCommand>(_commands),
        [](const Windows::Common::IPresenter& presenter) {
            // A pointer dynamic_cast yields null on a mismatch, so a presenter of neither type
            // gives false.
            return dynamic_cast<const Presenters::InventoryWindowPresenter*>(&presenter) != nullptr ||
                   dynamic_cast<const RecipeExecution::Presenters::RecipeExecutionWindowPresenter*>(&presenter) !=
                       nullptr;
        });
}

}  // namespace Meta::Inventory::Services
