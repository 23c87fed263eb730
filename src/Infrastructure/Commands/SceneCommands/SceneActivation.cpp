#include "Infrastructure/Commands/SceneCommands/SceneActivation.h"

#include "Infrastructure/SceneLoading/SceneLoader.h"
#include "platform/core/Log.h"
#include "platform/engine/Resources.h"

#include <exception>

namespace Infrastructure::Commands::SceneCommands {

tasks::Task<std::shared_ptr<engine::AsyncOperation>> SceneActivation::LoadHeld(SceneLoading::ISceneLoader& loader,
                                                                               std::string sceneName) {
    auto load = loader.Load(std::move(sceneName), engine::LoadSceneMode::Single);
    co_return co_await load;
}

void SceneActivation::UnloadAndActivate(engine::AsyncOperation& operation, const std::string& sceneName) {
    try {
        engine::Resources::UnloadUnusedAssets();
    } catch (const std::exception& e) {
        core::Log(core::LogLevel::Error, SceneLoading::SceneLoader::LogChannel,
                  "Unloading unused assets before \"" + sceneName + "\" failed: " + e.what());
    }
    operation.SetAllowSceneActivation(true);
}

}  // namespace Infrastructure::Commands::SceneCommands
