#pragma once

#include "Infrastructure/Commands/ICommand.h"
#include "Infrastructure/SceneLoading/ISceneLoader.h"
#include "packages/savesystem/DataContainer.h"
#include "platform/di/Args.h"

#include <memory>
#include <string>

namespace Infrastructure::Commands::SceneCommands {

/// Chooses the first scene after "Loading": "Lobby" once the core gameplay tutorial is
/// completed, "Game" before. Reads the tutorial record of the saved meta model.
class LoadFirstSceneCommand : public ICommand {
public:
    static constexpr const char* CoreGameplayTutorial = "CORE_GAMEPLAY_1";

    using Inject = di::Args<std::shared_ptr<SaveSystem::DataContainer>, std::shared_ptr<SceneLoading::ISceneLoader>>;
    LoadFirstSceneCommand(std::shared_ptr<SaveSystem::DataContainer> data,
                          std::shared_ptr<SceneLoading::ISceneLoader> sceneLoader);

    /// Starts the load and drops it (it stays held).
    void Execute() override;
    /// The held load of the chosen scene.
    tasks::Task<std::shared_ptr<engine::AsyncOperation>> ExecuteAsAsyncOperation();

    /// "Lobby" or "Game" by the tutorial record.
    std::string ChooseScene();

private:
    std::shared_ptr<SaveSystem::DataContainer> _data;
    std::shared_ptr<SceneLoading::ISceneLoader> _sceneLoader;
};

}  // namespace Infrastructure::Commands::SceneCommands
