/*
 * Declares a start-up step that needs the lobby and the command service and does its work in
 * Initialize.
 */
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

namespace Meta::Modules::Services {

/// Tells the lobby how to open the modules window from its Modules button.
class ModulesFeatureWindowRegistration final : public di::IInitializable {
public:
    using Interfaces = di::Interfaces<di::IInitializable>;
    using Inject = di::Args<std::shared_ptr<Lobby::Services::LobbyService>,
                            std::shared_ptr<Infrastructure::Commands::ICommandsService>>;
    ModulesFeatureWindowRegistration(std::shared_ptr<Lobby::Services::LobbyService> lobby,
                                     std::shared_ptr<Infrastructure::Commands::ICommandsService> commands);

    void Initialize() override;

private:
    std::shared_ptr<Lobby::Services::LobbyService> _lobby;
    // Weak, so this object does not keep the command service alive; the lobby, in contrast, is
    // held by a shared pointer.
    std::weak_ptr<Infrastructure::Commands::ICommandsService> _commands;
};

}  // namespace Meta::Modules::Services
