#include "Game/ResultScreen/Services/ResultScreenService.h"

#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Infrastructure/Commands/SceneCommands/LoadLobbySceneCommand.h"

#include <stdexcept>
#include <utility>

namespace Game::ResultScreen::Services {

ResultScreenService::ResultScreenService(
    std::shared_ptr<Resources::Providers::PlayerResourcesProvider> resourcesProvider,
    std::shared_ptr<Infrastructure::Commands::ICommandsService> commandsService,
    std::shared_ptr<Infrastructure::SceneTransition::ISceneTransition> sceneTransition)
    : _resourcesProvider(std::move(resourcesProvider)), _commandsService(std::move(commandsService)),
      _sceneTransition(std::move(sceneTransition)) {
    if (!_resourcesProvider || !_commandsService || !_sceneTransition)
        throw std::invalid_argument("ResultScreenService needs the resources, the commands and the scene transition");
}

bool ResultScreenService::HasResultToShow() const {
    const auto buffer = _resourcesProvider->GetCachingResourceFromBuffer();
    return buffer && buffer->size() > 0;
}

void ResultScreenService::TryShowResultScreen() {
    // The result screen window is not part of the game yet, so a run with results
    // (HasResultToShow) goes back to the lobby as well; the level's completion has
    // saved them already.
    LoadLobby();
}

void ResultScreenService::LoadLobby() {
    auto command = _commandsService->GetAsyncCommand<Infrastructure::Commands::SceneCommands::LoadLobbySceneCommand>();
    _sceneTransition->LoadScene(std::move(command)).Forget();
}

}  // namespace Game::ResultScreen::Services
