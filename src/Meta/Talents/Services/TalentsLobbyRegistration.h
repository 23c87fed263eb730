#pragma once

#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"

#include <memory>

namespace Infrastructure::Commands {
class ICommandsService;
}
namespace Meta::Lobby::Services {
class LobbyService;
}

namespace Meta::Talents::Services {

class TalentsService;

/// Makes the talents window one of the lobby's feature windows and keeps the talents
/// button's badge on while a talent can be bought.
class TalentsLobbyRegistration final : public di::IInitializable, public di::IDisposable {
public:
    using Inject =
        di::Args<std::shared_ptr<Lobby::Services::LobbyService>,
                 std::shared_ptr<Infrastructure::Commands::ICommandsService>, std::shared_ptr<TalentsService>>;
    TalentsLobbyRegistration(std::shared_ptr<Lobby::Services::LobbyService> lobby,
                             std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
                             std::shared_ptr<TalentsService> talents);

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<Lobby::Services::LobbyService> _lobby;
    std::weak_ptr<Infrastructure::Commands::ICommandsService> _commands;
    std::shared_ptr<TalentsService> _talents;
    core::Subscription _badge;
};

}  // namespace Meta::Talents::Services
