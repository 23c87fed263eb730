/*
 * Moves a target transform towards the ship plus a scaled planet-to-ship offset, and leaves it
 * alone while it is within the dead zone around the ship.
 */
#include "Game/Camera/View/CameraController.h"

#include "platform/engine/Time.h"

#include <algorithm>

namespace Game::Camera::View {

void CameraController::UpdateCamera(engine::Vector3 planetPosition, engine::Vector3 shipPosition) {
    Follow(shipPosition, CalculateOffset(planetPosition, shipPosition));
}

engine::Vector3 CameraController::CalculateOffset(engine::Vector3 planetPosition, engine::Vector3 shipPosition) const {
    const engine::Vector3 d = shipPosition - planetPosition;
    const float length = d.Magnitude();
    const engine::Vector3 n = length > 1e-5f ? d / length : engine::Vector3{};
    return n * length * coefficient;
}

void CameraController::Follow(engine::Vector3 shipPosition, engine::Vector3 offset) {
    engine::Transform* follow = target.Get();
    if (!follow) return;
    const engine::Vector3 current = follow->Position();
    if (engine::Vector3::Distance(current, shipPosition) <= deadZoneRadius) return;
    // At a speed of 5, a 0.02 s frame covers a tenth of the way. The clamp stops a frame longer
    // than 0.2 s from overshooting, as the unclamped lerp would allow it.
    const float t = std::clamp(engine::Time::DeltaTime() * lerpSpeed, 0.f, 1.f);
    follow->SetPosition(engine::Vector3::LerpUnclamped(current, shipPosition + offset, t));
}

}  // namespace Game::Camera::View
