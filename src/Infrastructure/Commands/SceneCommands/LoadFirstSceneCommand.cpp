/*
 * Picks the first scene from the tutorial progress and loads it, replacing the open scenes.
 */
#include "Infrastructure/Commands/SceneCommands/LoadFirstSceneCommand.h"

#include "Infrastructure/Scenes.h"

#include <utility>

namespace Infrastructure::Commands::SceneCommands {

LoadFirstSceneCommand::LoadFirstSceneCommand(std::shared_ptr<UserProfile::ExtendedUserProfile> profile,
                                             std::shared_ptr<SceneLoading::ISceneLoader> sceneLoader)
    : _profile(std::move(profile)), _sceneLoader(std::move(sceneLoader)) {}

std::string LoadFirstSceneCommand::ChooseScene() {
    // A completed core gameplay tutorial leads to the lobby; otherwise the player goes straight
    // into the game.
    return _profile->TutorialsData().IsCompleted(CoreGameplayTutorial) ? Scenes::Lobby : Scenes::Game;
}

// The task is dropped, so callers who must wait for the load use ExecuteAsAsyncOperation.
void LoadFirstSceneCommand::Execute() { ExecuteAsAsyncOperation().Forget(); }

tasks::Task<std::shared_ptr<engine::AsyncOperation>> LoadFirstSceneCommand::ExecuteAsAsyncOperation() {
    return _sceneLoader->Load(ChooseScene(), engine::LoadSceneMode::Single);
}

}  // namespace Infrastructure::Commands::SceneCommands
