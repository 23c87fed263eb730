#pragma once

#include "platform/di/Args.h"

#include <memory>

namespace Game::Resources::Providers {
class PlayerResourcesProvider;
}
namespace Infrastructure::Commands {
class ICommandsService;
}
namespace Infrastructure::SceneTransition {
class ISceneTransition;
}

namespace Game::ResultScreen::Services {

/// Where a run left from the run's window goes: to the result screen when the run
/// gathered something, else straight back to the lobby, which ends the run there
/// ("level_finish" goes out first).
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
    /// True when the caching buffer holds at least one entry.
    bool HasResourceInBuffer() const;

private:
    std::shared_ptr<Resources::Providers::PlayerResourcesProvider> _resourcesProvider;
    std::shared_ptr<Infrastructure::Commands::ICommandsService> _commandsService;
    std::shared_ptr<Infrastructure::SceneTransition::ISceneTransition> _sceneTransition;
};

}  // namespace Game::ResultScreen::Services
