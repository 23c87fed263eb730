#include "Meta/GlobalMap/Commands/GlobalMapInitializeCommand.h"

#include "Game/Camera/Configs/CameraConfig.h"
#include "Game/Camera/Providers/CamerasProvider.h"
#include "Game/Camera/View/CameraTemplateCopy.h"
#include "UI/Components/UiCameraView.h"
#include "packages/windows/WindowsContainer.h"

#include <stdexcept>
#include <utility>

namespace Meta::GlobalMap::Commands {

GlobalMapInitializeCommand::GlobalMapInitializeCommand(
    std::shared_ptr<Game::Camera::Providers::CamerasProvider> camerasProvider,
    std::shared_ptr<Windows::WindowsContainer> windowsContainer,
    std::shared_ptr<const Game::Camera::Configs::CameraConfig> cameraConfig)
    : _camerasProvider(std::move(camerasProvider)), _windowsContainer(std::move(windowsContainer)),
      _cameraConfig(std::move(cameraConfig)) {
    if (!_camerasProvider || !_windowsContainer || !_cameraConfig)
        throw std::invalid_argument("GlobalMapInitializeCommand needs the cameras, the windows and the camera config");
}

tasks::Task<> GlobalMapInitializeCommand::AsyncExecute() {
    auto* uiCamera = Game::Camera::View::CopyCameraTemplate<UI::Components::UiCameraView>(_cameraConfig->uiCameraView);
    if (!uiCamera) throw std::runtime_error("[GLOBAL MAP]: no ui camera for the lobby");
    _camerasProvider->RegisterCamera(Game::Camera::CamerasType::GlobalMapUiCamera, uiCamera);
    _windowsContainer->SetUiCamera(uiCamera->UICamera());
    co_return;
}

}  // namespace Meta::GlobalMap::Commands
