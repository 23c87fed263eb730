#pragma once

#include "Infrastructure/Commands/IAsyncCommand.h"
#include "Infrastructure/Commands/SceneCommands/IPlanetDisposer.h"
#include "Infrastructure/SceneLoading/ISceneLoader.h"
#include "platform/di/All.h"
#include "platform/di/Args.h"

#include <memory>
#include <vector>

namespace Infrastructure::Commands::SceneCommands {

/// Leaves the run for "Lobby": the planet is taken apart before the lobby starts loading.
class LoadLobbySceneCommand : public IAsyncCommand {
public:
    /// The planet's disposer is optional until the planet run binds one.
    using Inject = di::Args<std::shared_ptr<SceneLoading::ISceneLoader>, di::All<IPlanetDisposeService>>;
    LoadLobbySceneCommand(std::shared_ptr<SceneLoading::ISceneLoader> sceneLoader,
                          std::vector<std::shared_ptr<IPlanetDisposeService>> planet);

    /// Ends with the new scene allowed to activate; it replaces this command's scene on
    /// the next frame, so nothing of this command runs after that.
    tasks::Task<> AsyncExecute() override;

private:
    std::shared_ptr<SceneLoading::ISceneLoader> _sceneLoader;
    std::vector<std::shared_ptr<IPlanetDisposeService>> _planet;
};

}  // namespace Infrastructure::Commands::SceneCommands
