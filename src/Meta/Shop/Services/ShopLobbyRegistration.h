#pragma once

#include "platform/di/Args.h"
#include "platform/di/IInitializable.h"

#include <memory>

namespace Infrastructure::Commands {
class ICommandsService;
}
namespace Meta::Lobby::Services {
class LobbyService;
}

namespace Meta::Shop::Services {

/// Makes the shop popup the lobby's shop window (its button, and the tab the lobby returns from).
class ShopLobbyRegistration final : public di::IInitializable {
public:
    using Inject = di::Args<std::shared_ptr<Lobby::Services::LobbyService>,
                            std::shared_ptr<Infrastructure::Commands::ICommandsService>>;
    ShopLobbyRegistration(std::shared_ptr<Lobby::Services::LobbyService> lobby,
                          std::shared_ptr<Infrastructure::Commands::ICommandsService> commands);

    void Initialize() override;

private:
    std::shared_ptr<Lobby::Services::LobbyService> _lobby;
    std::weak_ptr<Infrastructure::Commands::ICommandsService> _commands;
};

}  // namespace Meta::Shop::Services
