#include "Infrastructure/Commands/SceneCommands/LoadGameSceneCommand.h"

#include "Infrastructure/Commands/SceneCommands/SceneActivation.h"
#include "Infrastructure/Scenes.h"

#include <utility>

namespace Infrastructure::Commands::SceneCommands {

LoadGameSceneCommand::LoadGameSceneCommand(std::shared_ptr<SceneLoading::ISceneLoader> sceneLoader)
    : _sceneLoader(std::move(sceneLoader)) {}

tasks::Task<> LoadGameSceneCommand::AsyncExecute() {
    auto loader = _sceneLoader;  // the frame owns what it uses, whatever happens to the command
    auto operation = co_await SceneActivation::LoadHeld(*loader, Scenes::Game);
    SceneActivation::UnloadAndActivate(*operation, Scenes::Game);
}

}  // namespace Infrastructure::Commands::SceneCommands
