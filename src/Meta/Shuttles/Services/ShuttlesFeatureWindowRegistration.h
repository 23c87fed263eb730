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

namespace Meta::Shuttles::Services {

/// Tells the lobby that the hangar is the shuttles feature's window, so the lobby keeps
/// track of it while it is open.
class ShuttlesFeatureWindowRegistration final : public di::IInitializable {
public:
    using Interfaces = di::Interfaces<di::IInitializable>;
    using Inject = di::Args<std::shared_ptr<Lobby::Services::LobbyService>,
                            std::shared_ptr<Infrastructure::Commands::ICommandsService>>;
    ShuttlesFeatureWindowRegistration(std::shared_ptr<Lobby::Services::LobbyService> lobby,
                                      std::shared_ptr<Infrastructure::Commands::ICommandsService> commands);

    void Initialize() override;

private:
    std::shared_ptr<Lobby::Services::LobbyService> _lobby;
    std::weak_ptr<Infrastructure::Commands::ICommandsService> _commands;
};

}  // namespace Meta::Shuttles::Services
