#pragma once

#include "Game/Camera/Configs/CameraConfig.h"
#include "Game/Camera/Providers/CamerasProvider.h"
#include "Infrastructure/Commands/IAsyncCommand.h"
#include "packages/windows/WindowsContainer.h"
#include "platform/di/Args.h"

#include <memory>

namespace Meta::GlobalMap::Commands {

/// Sets up what the lobby's map needs before the lobby window opens: its UI camera,
/// registered as GlobalMapUiCamera and handed to the windows' canvas. Run once per lobby.
class GlobalMapInitializeCommand : public Infrastructure::Commands::IAsyncCommand {
public:
    using Inject =
        di::Args<std::shared_ptr<Game::Camera::Providers::CamerasProvider>, std::shared_ptr<Windows::WindowsContainer>,
                 std::shared_ptr<Game::Camera::Configs::CameraConfig>>;
    GlobalMapInitializeCommand(std::shared_ptr<Game::Camera::Providers::CamerasProvider> camerasProvider,
                               std::shared_ptr<Windows::WindowsContainer> windowsContainer,
                               std::shared_ptr<const Game::Camera::Configs::CameraConfig> cameraConfig);

    /// Fails when the UI camera cannot be made; the lobby window then stays closed.
    tasks::Task<> AsyncExecute() override;

private:
    std::shared_ptr<Game::Camera::Providers::CamerasProvider> _camerasProvider;
    std::shared_ptr<Windows::WindowsContainer> _windowsContainer;
    std::shared_ptr<const Game::Camera::Configs::CameraConfig> _cameraConfig;
};

}  // namespace Meta::GlobalMap::Commands
