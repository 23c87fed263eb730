/*
 * Holds the stateless steps the scene commands string together: dispose the planet, await a held
 * load, then free assets and release the load. The caller keeps the operation between the last two
 * steps.
 */
#include "Infrastructure/Commands/SceneCommands/SceneActivation.h"

#include "Infrastructure/SceneLoading/SceneLoader.h"
#include "platform/core/Log.h"
#include "platform/engine/Resources.h"
#include "platform/tasks/OperationCanceled.h"

#include <exception>
#include <stdexcept>

namespace Infrastructure::Commands::SceneCommands {

tasks::Task<> SceneActivation::DisposePlanet(std::vector<std::shared_ptr<IPlanetDisposer>> disposers,
                                             std::string nextScene) {
    std::string failure;
    try {
        // Disposers run one after another, so the first failure leaves the later ones uncalled.
        for (const auto& disposer : disposers) {
            auto dispose = disposer->DisposePlanetAsync();
            co_await dispose;
        }
        co_return;
    } catch (const tasks::OperationCanceled&) {
        // Passed on unchanged, so callers can still tell a cancellation from a failure by its
        // type.
        throw;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // For "Lobby" and a cause "timeout" the text is: Taking the planet apart before "Lobby"
    // failed: timeout.
    throw std::runtime_error("Taking the planet apart before \"" + nextScene + "\" failed: " + failure);
}

// The loader is taken by reference, so the caller must keep it alive until this task ends; the
// commands hold a shared_ptr in their own frame.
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
