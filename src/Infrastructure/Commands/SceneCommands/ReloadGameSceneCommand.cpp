/*
 * Restarts "Game": the planet is disposed, the scene is loaded held, then released to activate.
 * When that load fails, "Lobby" is loaded the same way instead. A failed disposal or a
 * cancellation ends the command without the fallback.
 */
#include "Infrastructure/Commands/SceneCommands/ReloadGameSceneCommand.h"

#include "Infrastructure/Commands/SceneCommands/SceneActivation.h"
#include "Infrastructure/SceneLoading/SceneLoader.h"
#include "Infrastructure/Scenes.h"
#include "platform/core/Log.h"
#include "platform/tasks/OperationCanceled.h"

#include <exception>
#include <string>
#include <utility>

namespace Infrastructure::Commands::SceneCommands {

ReloadGameSceneCommand::ReloadGameSceneCommand(std::shared_ptr<SceneLoading::ISceneLoader> sceneLoader,
                                               std::vector<std::shared_ptr<IPlanetViewDisposer>> planet)
    : _sceneLoader(std::move(sceneLoader)), _planet(std::move(planet)) {}

tasks::Task<> ReloadGameSceneCommand::AsyncExecute() {
    auto loader = _sceneLoader;  // the frame owns what it uses, whatever happens to the command
    const std::string scene = Scenes::Game;
    auto dispose = SceneActivation::DisposePlanet({_planet.begin(), _planet.end()}, scene);
    co_await dispose;
    // Declared outside the try because a co_await is not allowed in a catch handler: the handler
    // only records the text, and a null operation afterwards selects the fallback.
    std::shared_ptr<engine::AsyncOperation> operation;
    std::string failure;
    try {
        auto load = SceneActivation::LoadHeld(*loader, scene);
        operation = co_await load;
    } catch (const tasks::OperationCanceled&) {
        // Must stay ahead of the general handler, or a cancelled restart could be taken for a
        // failure and open the lobby.
        throw;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (operation) {
        SceneActivation::UnloadAndActivate(*operation, scene);
        co_return;
    }
    // The run's planet is gone, so its scene cannot be played on: the lobby takes its place.
    core::Log(core::LogLevel::Error, SceneLoading::SceneLoader::LogChannel,
              "Restart failed: " + failure + "; loading \"" + Scenes::Lobby + "\"");
    const std::string fallback = Scenes::Lobby;
    auto load = SceneActivation::LoadHeld(*loader, fallback);
    // No handler here: if the lobby fails to load too, the exception reaches whoever awaits the
    // command.
    operation = co_await load;
    SceneActivation::UnloadAndActivate(*operation, fallback);
}

}  // namespace Infrastructure::Commands::SceneCommands
