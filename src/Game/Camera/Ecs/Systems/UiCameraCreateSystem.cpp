/*
 * Creates the run's single UI camera at init, independent of any ship, and publishes it as a
 * component on a new entity and through the provider. Configuration and template are settled
 * first, so a failure leaves no half-made entity behind.
 */
#include "Game/Camera/Ecs/Systems/UiCameraCreateSystem.h"

#include "Ecs/ConfigsContainerForEcs.h"
#include "Ecs/MainAspect.h"
#include "Game/Camera/Ecs/Components/UICamera.h"
#include "Game/Camera/View/CameraTemplateCopy.h"
#include "Game/Camera/Providers/CamerasProvider.h"
#include "UI/Components/UiCameraView.h"
#include "platform/ecs/SystemGroup.h"

namespace Game::Camera::Ecs::Systems {

UiCameraCreateSystem::UiCameraCreateSystem(::Ecs::MainAspect& aspect, ecs::SystemGroup& group)
    : _aspect(aspect), _configs(group.GetService<::Ecs::ConfigsContainerForEcs>()),
      _camerasProvider(group.GetService<Providers::CamerasProvider>()) {}

void UiCameraCreateSystem::Init() {
    const Configs::CameraConfig* config = _configs ? _configs->CameraConfig() : nullptr;
    if (!config) {
        GameLogs::GameDebug::LogError<GameLogs::CoreLogs>("No CameraConfig for the run: no ui camera");
        return;
    }
    auto* view = View::CopyCameraTemplate<UI::Components::UiCameraView>(config->uiCameraView);
    if (!view) return;
    ecs::Entity entity = ecs::NullEntity;
    _aspect.UiCamera.NewEntity(entity).Camera = view;
    // Without a provider the camera still exists on its entity, but a lookup by kind cannot find
    // it.
    if (_camerasProvider) _camerasProvider->RegisterCamera(CamerasType::UiCamera, view);
}

}  // namespace Game::Camera::Ecs::Systems
