#include "Infrastructure/Commands/SceneCommands/LoadFirstSceneCommand.h"

#include "Infrastructure/Scenes.h"
#include "Meta/Data/MetaData.h"

#include <utility>

namespace Infrastructure::Commands::SceneCommands {

LoadFirstSceneCommand::LoadFirstSceneCommand(std::shared_ptr<SaveSystem::DataContainer> data,
                                             std::shared_ptr<SceneLoading::ISceneLoader> sceneLoader)
    : _data(std::move(data)), _sceneLoader(std::move(sceneLoader)) {}

std::string LoadFirstSceneCommand::ChooseScene() {
    const auto meta = _data->Get<Meta::Data::MetaData>();
    return meta->TutorialsData().IsCompleted(CoreGameplayTutorial) ? Scenes::Lobby : Scenes::Game;
}

void LoadFirstSceneCommand::Execute() { ExecuteAsAsyncOperation().Forget(); }

tasks::Task<std::shared_ptr<engine::AsyncOperation>> LoadFirstSceneCommand::ExecuteAsAsyncOperation() {
    return _sceneLoader->Load(ChooseScene(), engine::LoadSceneMode::Single);
}

}  // namespace Infrastructure::Commands::SceneCommands
