#pragma once

#include "Infrastructure/Commands/IAsyncCommand.h"

#include "Infrastructure/SceneLoading/ISceneLoader.h"
#include "platform/di/All.h"
#include "platform/di/Args.h"

#include <memory>
#include <vector>

namespace Infrastructure::Commands::SceneCommands {

/// Loads "Game" in place of the current scene.
class LoadGameSceneCommand : public IAsyncCommand {
public:
    using Inject = di::Args<std::shared_ptr<SceneLoading::ISceneLoader>>;
    explicit LoadGameSceneCommand(std::shared_ptr<SceneLoading::ISceneLoader> sceneLoader);

    /// Ends with the new scene allowed to activate; it replaces this command's scene on
    /// the next frame, so nothing of this command runs after that.
    tasks::Task<> AsyncExecute() override;

private:
    std::shared_ptr<SceneLoading::ISceneLoader> _sceneLoader;
};

}  // namespace Infrastructure::Commands::SceneCommands
