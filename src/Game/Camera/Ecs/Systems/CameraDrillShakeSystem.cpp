/*
 * Passes the drill shake's requests to ConsumeShakeRequests with its own punch; a camera entity
 * whose view is gone still uses them up, unpunched.
 */
#include "Game/Camera/Ecs/Systems/CameraDrillShakeSystem.h"

#include "Game/Camera/Ecs/Components/BaseDrillShakeCameraRequest.h"
#include "Game/Camera/Ecs/Systems/CameraShake.h"

namespace Game::Camera::Ecs::Systems {

void CameraDrillShakeSystem::Run() {
    ConsumeShakeRequests(_aspect, _aspect.BaseDrillShakeCameraRequestIt, _aspect.BaseDrillShakeCameraRequest,
                         [](View::GameCameraView& view) { view.PunchDrillShake(); });
}

}  // namespace Game::Camera::Ecs::Systems
