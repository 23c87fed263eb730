/*
 * Hands pointer positions to the engine camera as screen points with depth 0, looking the camera
 * up each call.
 */
#include "Infrastructure/Cameras/BaseCamera.h"

namespace Infrastructure::Cameras {

engine::Ray BaseCamera::ScreenPointToRay(engine::Vector2 pointerPosition) const {
    const engine::Camera* engineCamera = Camera();
    if (!engineCamera) return {};
    return engineCamera->ScreenPointToRay({pointerPosition.x, pointerPosition.y, 0.f});
}

}  // namespace Infrastructure::Cameras
