#pragma once

#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/SceneTransition/ISceneTransition.h"
#include "platform/di/Args.h"

#include <memory>

namespace Game::Resources::Providers {
class PlayerResourcesProvider;
}

namespace Game::ResultScreen::Services {

/// Where a finished run goes: to the result screen when the run mined something,
/// else straight back to the lobby.
class ResultScreenService {
public:
    using Inject = di::Args<std::shared_ptr<Resources::Providers::PlayerResourcesProvider>,
                            std::shared_ptr<Infrastructure::Commands::ICommandsService>,
                            std::shared_ptr<Infrastructure::SceneTransition::ISceneTransition>>;
    ResultScreenService(std::shared_ptr<Resources::Providers::PlayerResourcesProvider> resourcesProvider,
                        std::shared_ptr<Infrastructure::Commands::ICommandsService> commandsService,
                        std::shared_ptr<Infrastructure::SceneTransition::ISceneTransition> sceneTransition);

    /// Does not wait for the screen or the scene load.
    void TryShowResultScreen();
    /// True when the caching buffer holds at least one mined entry.
    bool HasResultToShow() const;

private:
    void LoadLobby();

    std::shared_ptr<Resources::Providers::PlayerResourcesProvider> _resourcesProvider;
    std::shared_ptr<Infrastructure::Commands::ICommandsService> _commandsService;
    std::shared_ptr<Infrastructure::SceneTransition::ISceneTransition> _sceneTransition;
};

}  // namespace Game::ResultScreen::Services
