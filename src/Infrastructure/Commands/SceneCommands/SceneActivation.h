#pragma once

#include "Infrastructure/SceneLoading/ISceneLoader.h"
#include "platform/tasks/Task.h"

#include <memory>
#include <string>

namespace Infrastructure::Commands::SceneCommands {

/// The steps every scene command shares.
class SceneActivation {
public:
    /// Awaits the held load of `sceneName` in single mode. A failure names the scene.
    static tasks::Task<std::shared_ptr<engine::AsyncOperation>> LoadHeld(SceneLoading::ISceneLoader& loader,
                                                                         std::string sceneName);
    /// Frees the assets nothing references any more, on the main thread and before the new
    /// scene exists, then lets the held load activate. The scene is activated even when the
    /// unload fails (logged): the load itself has succeeded.
    static void UnloadAndActivate(engine::AsyncOperation& operation, const std::string& sceneName);
};

}  // namespace Infrastructure::Commands::SceneCommands
