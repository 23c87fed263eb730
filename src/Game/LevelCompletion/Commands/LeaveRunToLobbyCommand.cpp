/*
 * Reports the end of the run, then loads the lobby through the scene transition and waits for that
 * load. The analytics go out first, before the load can end the run scene.
 */
#include "Game/LevelCompletion/Commands/LeaveRunToLobbyCommand.h"

#include <stdexcept>
#include <utility>

#include "Analytics/Commands/LevelFinishAnalyticsCommand.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Infrastructure/Commands/SceneCommands/LoadLobbySceneCommand.h"
#include "Infrastructure/SceneTransition/ISceneTransition.h"

namespace Game::LevelCompletion::Commands {

LeaveRunToLobbyCommand::LeaveRunToLobbyCommand(
    std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
    std::shared_ptr<Infrastructure::SceneTransition::ISceneTransition> transition)
    : _commands(commands), _transition(std::move(transition)) {
    // Tests the parameter for commands, since the member is only weak, but the member for the
    // transition, whose parameter has been moved from.
    if (!commands || !_transition)
        throw std::invalid_argument("LeaveRunToLobbyCommand needs commands and the transition");
}

tasks::Task<> LeaveRunToLobbyCommand::AsyncExecute() {
    // Held for the whole leave, which outlasts the scene that owns the service.
    std::shared_ptr<Infrastructure::Commands::ICommandsService> commands = _commands.lock();
    // Copied into the coroutine, so the load does not depend on this command still existing.
    auto transition = _transition;
    if (!commands) co_return;  // the run scene is gone already
    commands->GetCommand<Analytics::Commands::LevelFinishAnalyticsCommand>()->Execute(false);
    std::shared_ptr<Infrastructure::Commands::IAsyncCommand> lobby =
        commands->GetAsyncCommand<Infrastructure::Commands::SceneCommands::LoadLobbySceneCommand>();
    auto load = transition->LoadScene(lobby);
    co_await load;
}

}  // namespace Game::LevelCompletion::Commands
