/*
 * Takes the planet apart, then loads "Lobby" held and releases it, each step finishing before the
 * next begins. An exception from the disposal ends the coroutine, so no load is started after it.
 */
#include "Infrastructure/Commands/SceneCommands/LoadLobbySceneCommand.h"

#include "Infrastructure/Commands/SceneCommands/SceneActivation.h"
#include "Infrastructure/Scenes.h"

#include <string>
#include <utility>

namespace Infrastructure::Commands::SceneCommands {

LoadLobbySceneCommand::LoadLobbySceneCommand(std::shared_ptr<SceneLoading::ISceneLoader> sceneLoader,
                                             std::vector<std::shared_ptr<IPlanetDisposeService>> planet)
    : _sceneLoader(std::move(sceneLoader)), _planet(std::move(planet)) {}

tasks::Task<> LoadLobbySceneCommand::AsyncExecute() {
    auto loader = _sceneLoader;  // the frame owns what it uses, whatever happens to the command
    const std::string scene = Scenes::Lobby;
    // The braces build a new vector, converting each pointer to the IPlanetDisposer type
    // DisposePlanet takes; an empty _planet gives nothing to dispose.
    auto dispose = SceneActivation::DisposePlanet({_planet.begin(), _planet.end()}, scene);
    co_await dispose;
    auto load = SceneActivation::LoadHeld(*loader, scene);
    auto operation = co_await load;
    SceneActivation::UnloadAndActivate(*operation, scene);
}

}  // namespace Infrastructure::Commands::SceneCommands
