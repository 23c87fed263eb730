/*
 * Replaces the current scene with "Game" in two steps: a held load is awaited, then unused assets
 * are unloaded and the load is released to activate. A failed load leaves by exception at the
 * await, so activation is not reached.
 */
#include "Infrastructure/Commands/SceneCommands/LoadGameSceneCommand.h"

#include "Infrastructure/Commands/SceneCommands/SceneActivation.h"
#include "Infrastructure/Scenes.h"

#include <string>
#include <utility>

namespace Infrastructure::Commands::SceneCommands {

LoadGameSceneCommand::LoadGameSceneCommand(std::shared_ptr<SceneLoading::ISceneLoader> sceneLoader)
    : _sceneLoader(std::move(sceneLoader)) {}

tasks::Task<> LoadGameSceneCommand::AsyncExecute() {
    auto loader = _sceneLoader;  // the frame owns what it uses, whatever happens to the command
    const std::string scene = Scenes::Game;
    auto load = SceneActivation::LoadHeld(*loader, scene);
    auto operation = co_await load;
    SceneActivation::UnloadAndActivate(*operation, scene);
}

}  // namespace Infrastructure::Commands::SceneCommands
