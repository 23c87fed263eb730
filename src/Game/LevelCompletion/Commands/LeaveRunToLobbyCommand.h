#pragma once

#include <memory>

#include "Infrastructure/Commands/IAsyncCommand.h"
#include "platform/di/Args.h"

namespace Infrastructure::Commands {
class ICommandsService;
}  // namespace Infrastructure::Commands
namespace Infrastructure::SceneTransition {
class ISceneTransition;
}  // namespace Infrastructure::SceneTransition

namespace Game::LevelCompletion::Commands {

/// What follows a finished run while there is no result screen: "level_finish" goes
/// out and the run is left for the lobby through the scene transition. The commands
/// service caches this command, so the command only looks the service up: owning it
/// would keep the whole run scene alive after it ends.
class LeaveRunToLobbyCommand final : public Infrastructure::Commands::IAsyncCommand {
public:
    using Inject = di::Args<std::shared_ptr<Infrastructure::Commands::ICommandsService>,
                            std::shared_ptr<Infrastructure::SceneTransition::ISceneTransition>>;

    LeaveRunToLobbyCommand(std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
                           std::shared_ptr<Infrastructure::SceneTransition::ISceneTransition> transition);

    tasks::Task<> AsyncExecute() override;

private:
    std::weak_ptr<Infrastructure::Commands::ICommandsService> _commands;
    std::shared_ptr<Infrastructure::SceneTransition::ISceneTransition> _transition;
};

}  // namespace Game::LevelCompletion::Commands
