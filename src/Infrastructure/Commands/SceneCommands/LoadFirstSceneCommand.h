#pragma once

#include "Infrastructure/Commands/ICommand.h"
#include "Infrastructure/SceneLoading/ISceneLoader.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "platform/di/Args.h"

#include <memory>
#include <string>

namespace Infrastructure::Commands::SceneCommands {

/// Chooses the first scene after "Loading": "Lobby" once the core gameplay tutorial is
/// completed, "Game" before (a profile without that record included).
class LoadFirstSceneCommand : public ICommand {
public:
    static constexpr const char* CoreGameplayTutorial = "CORE_GAMEPLAY_1";

    using Inject =
        di::Args<std::shared_ptr<UserProfile::ExtendedUserProfile>, std::shared_ptr<SceneLoading::ISceneLoader>>;
    LoadFirstSceneCommand(std::shared_ptr<UserProfile::ExtendedUserProfile> profile,
                          std::shared_ptr<SceneLoading::ISceneLoader> sceneLoader);

    /// Starts the load and drops it (it stays held).
    void Execute() override;
    /// The held load of the chosen scene.
    tasks::Task<std::shared_ptr<engine::AsyncOperation>> ExecuteAsAsyncOperation();

    /// "Lobby" or "Game" by the tutorial record.
    std::string ChooseScene();

private:
    std::shared_ptr<UserProfile::ExtendedUserProfile> _profile;
    std::shared_ptr<SceneLoading::ISceneLoader> _sceneLoader;
};

}  // namespace Infrastructure::Commands::SceneCommands
