#pragma once

#include "platform/di/Args.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <memory>

namespace Infrastructure::Commands {
class ICommandsService;
}
namespace Meta::Lobby::Services {
class LobbyService;
}

namespace Meta::Inventory::Services {

/// Lets the lobby's craft button open the inventory, and has the lobby track the inventory
/// and the crafting window (which open each other) as that feature's window.
class InventoryLobbyRegistration : public di::IInitializable {
public:
    using Interfaces = di::Interfaces<>;
    using Inject = di::Args<std::shared_ptr<Lobby::Services::LobbyService>,
                            std::shared_ptr<Infrastructure::Commands::ICommandsService>>;
    InventoryLobbyRegistration(std::shared_ptr<Lobby::Services::LobbyService> lobby,
                               std::shared_ptr<Infrastructure::Commands::ICommandsService> commands);

    void Initialize() override;

private:
    std::shared_ptr<Lobby::Services::LobbyService> _lobby;
    std::weak_ptr<Infrastructure::Commands::ICommandsService> _commands;
};

}  // namespace Meta::Inventory::Services
