/*
 * Declares a start-up object that is built with the lobby and the commands service and does its
 * work in Initialize.
 */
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

namespace Meta::Settings::Services {

/// Makes the settings popup the lobby's settings window.
class SettingsLobbyRegistration final : public di::IInitializable {
public:
    using Inject = di::Args<std::shared_ptr<Lobby::Services::LobbyService>,
                            std::shared_ptr<Infrastructure::Commands::ICommandsService>>;
    SettingsLobbyRegistration(std::shared_ptr<Lobby::Services::LobbyService> lobby,
                              std::shared_ptr<Infrastructure::Commands::ICommandsService> commands);

    void Initialize() override;

private:
    std::shared_ptr<Lobby::Services::LobbyService> _lobby;
    // Weak, so this registration alone does not keep the commands service alive; the lobby, by
    // contrast, is shared and lives at least as long as this object.
    std::weak_ptr<Infrastructure::Commands::ICommandsService> _commands;
};

}  // namespace Meta::Settings::Services
