#pragma once

#include "Infrastructure/Commands/SceneCommands/IPlanetDisposer.h"
#include "Infrastructure/SceneLoading/ISceneLoader.h"
#include "platform/tasks/Task.h"

#include <memory>
#include <string>
#include <vector>

namespace Infrastructure::Commands::SceneCommands {

/// The steps every scene command shares.
class SceneActivation {
public:
    /// Awaits each disposer in turn. A failure is rethrown naming `nextScene`, so the
    /// transition's log says which change went wrong.
    static tasks::Task<> DisposePlanet(std::vector<std::shared_ptr<IPlanetDisposer>> disposers, std::string nextScene);
    /// Awaits the held load of `sceneName` in single mode. A failure names the scene.
    static tasks::Task<std::shared_ptr<engine::AsyncOperation>> LoadHeld(SceneLoading::ISceneLoader& loader,
                                                                         std::string sceneName);
    /// Frees the assets nothing references any more, on the main thread and before the new
    /// scene exists, then lets the held load activate. The scene is activated even when the
    /// unload fails (logged): the load itself has succeeded.
    static void UnloadAndActivate(engine::AsyncOperation& operation, const std::string& sceneName);
};

}  // namespace Infrastructure::Commands::SceneCommands
