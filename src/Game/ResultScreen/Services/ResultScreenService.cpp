/*
 * Chooses where a finished run goes by looking only at the caching buffer: the result window opens
 * if it holds something, otherwise the finish is reported and the lobby loads, with neither
 * asynchronous step awaited.
 */
#include "Game/ResultScreen/Services/ResultScreenService.h"

#include "Analytics/Commands/LevelFinishAnalyticsCommand.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Game/ResultScreen/Commands/ShowResultScreenWindowCommand.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/Commands/SceneCommands/LoadLobbySceneCommand.h"
#include "Infrastructure/SceneTransition/ISceneTransition.h"

#include <stdexcept>
#include <utility>

namespace Game::ResultScreen::Services {

ResultScreenService::ResultScreenService(
    std::shared_ptr<Resources::Providers::PlayerResourcesProvider> resourcesProvider,
    std::shared_ptr<Infrastructure::Commands::ICommandsService> commandsService,
    std::shared_ptr<Infrastructure::SceneTransition::ISceneTransition> sceneTransition)
    : _resourcesProvider(std::move(resourcesProvider)), _commandsService(std::move(commandsService)),
      _sceneTransition(std::move(sceneTransition)) {
    // Checked once here because the methods below dereference all three without testing them
    // again.
    if (!_resourcesProvider || !_commandsService || !_sceneTransition)
        throw std::invalid_argument("ResultScreenService needs the resources, the commands and the scene transition");
}

bool ResultScreenService::HasResourceInBuffer() const {
    // A null buffer counts as empty, just like one of size zero.
    const auto buffer = _resourcesProvider->GetCachingResourceFromBuffer();
    return buffer && buffer->size() > 0;
}

void ResultScreenService::TryShowResultScreen() {
    if (HasResourceInBuffer()) {
        // Returning straight after this keeps the finish report and the lobby load below from
        // running too.
        _commandsService->GetAsyncCommand<Commands::ShowResultScreenWindowCommand>()->AsyncExecute().Forget();
        return;
    }
    // No screen to leave through, so the run's end is reported here.
    _commandsService->GetCommand<Analytics::Commands::LevelFinishAnalyticsCommand>()->Execute(false);
    // Started only after the report above has been executed; a failure of the load is not seen
    // here.
    _sceneTransition
        ->LoadScene(_commandsService->GetAsyncCommand<Infrastructure::Commands::SceneCommands::LoadLobbySceneCommand>())
        .Forget();
}

}  // namespace Game::ResultScreen::Services
