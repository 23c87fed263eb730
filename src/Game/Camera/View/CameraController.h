#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector3.h"

namespace Game::Camera::View {

/// A follow point without a camera: the game camera's rule without its fixed offset,
/// with the dead zone measured from the ship instead of the goal. Nothing in the run
/// uses it; it is kept for scenes that only need a point to trail the ship.
class CameraController : public engine::Component {
public:
    engine::Handle<engine::Transform> target;
    float deadZoneRadius = 2.f;
    float lerpSpeed = 5.f;
    float coefficient = 1.f;

    void UpdateCamera(engine::Vector3 planetPosition, engine::Vector3 shipPosition);
    /// The planet-to-ship vector times `coefficient`.
    engine::Vector3 CalculateOffset(engine::Vector3 planetPosition, engine::Vector3 shipPosition) const;
    void Follow(engine::Vector3 shipPosition, engine::Vector3 offset);
};

}  // namespace Game::Camera::View
