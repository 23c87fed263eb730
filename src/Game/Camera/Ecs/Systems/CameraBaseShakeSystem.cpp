/*
 * Hands the base shake's iterator and pool to ConsumeShakeRequests, which lists the entities
 * before removing components, so removal does not disturb the iteration.
 */
#include "Game/Camera/Ecs/Systems/CameraBaseShakeSystem.h"

#include "Game/Camera/Ecs/Components/BaseShakeCameraRequest.h"
#include "Game/Camera/Ecs/Systems/CameraShake.h"

namespace Game::Camera::Ecs::Systems {

void CameraBaseShakeSystem::Run() {
    ConsumeShakeRequests(_aspect, _aspect.BaseShakeCameraRequestIt, _aspect.BaseShakeCameraRequest,
                         [](View::GameCameraView& view) { view.PunchBaseShake(); });
}

}  // namespace Game::Camera::Ecs::Systems
