/*
 * Builds the game camera at init from the run's configuration: copy the template, place it, size
 * it, then publish it both as a component on a new entity and in the provider. The services may be
 * null, so each is checked where it is used.
 */
#include "Game/Camera/Ecs/Systems/CameraCreateSystem.h"

#include "Ecs/ConfigsContainerForEcs.h"
#include "Ecs/MainAspect.h"
#include "Game/Camera/Ecs/Components/GameCameraComponent.h"
#include "Game/Camera/View/CameraTemplateCopy.h"
#include "Game/Camera/Providers/CamerasProvider.h"
#include "Game/Camera/View/GameCameraView.h"
#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Game/Player/View/PlayerView.h"
#include "platform/ecs/SystemGroup.h"

namespace Game::Camera::Ecs::Systems {

CameraCreateSystem::CameraCreateSystem(::Ecs::MainAspect& aspect, ecs::SystemGroup& group)
    : _aspect(aspect), _configs(group.GetService<::Ecs::ConfigsContainerForEcs>()),
      _camerasProvider(group.GetService<Providers::CamerasProvider>()) {}

void CameraCreateSystem::Init() {
    const Configs::CameraConfig* config = _configs ? _configs->CameraConfig() : nullptr;
    for (const ecs::Entity ship : _aspect.PlayerIt) {
        const auto* playerView = _aspect.Player.Get(ship).View.Get();
        if (!playerView) continue;
        // Checked inside the loop, so a run without a ship ends here without an error.
        if (!config) {
            GameLogs::GameDebug::LogError<GameLogs::CoreLogs>("No CameraConfig for the run: no game camera");
            return;
        }
        auto* view = View::CopyCameraTemplate<View::GameCameraView>(config->gameCameraView);
        if (!view) return;
        const engine::Transform* shipTransform =
            playerView->MainRoot() ? playerView->MainRoot() : playerView->GetTransform();
        // Only the height is relative to the ship; x and z are world values. A ship at y 10 with
        // offset (0, 5, -10) puts the camera at (0, 15, -10).
        view->GetTransform()->SetPosition(
            {config->offset.x, shipTransform->Position().y + config->offset.y, config->offset.z});
        if (engine::Camera* camera = view->Camera()) camera->SetOrthographicSize(config->orthoSize);
        ecs::Entity entity = ecs::NullEntity;
        _aspect.GameCamera.NewEntity(entity).View = view;
        if (_camerasProvider) _camerasProvider->RegisterCamera(CamerasType::GameCamera, view);
    }
}

}  // namespace Game::Camera::Ecs::Systems
