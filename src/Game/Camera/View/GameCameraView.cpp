/*
 * Moves the game camera in two layers: a smoothed follow point that trails the ship, and a short
 * random shake applied to a separate transform. UpdateCamera works out the goal, eases the follow
 * point towards it and then copies the camera target's world position to the engine camera. Shakes
 * run beside this as a coroutine that Punch starts and EndShake closes, with _shaking allowing one
 * at a time. Destroying the view cancels a shake that is still waiting.
 */
#include "Game/Camera/View/GameCameraView.h"

#include "Ecs/Utils/Randomizer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tasks/OperationCanceled.h"
#include "platform/tasks/Waits.h"

#include <algorithm>
#include <cmath>

namespace Game::Camera::View {

namespace {

float RandomSigned() { return ::Ecs::Utils::Randomizer::GetChance() * 2.f - 1.f; }

}  // namespace

void GameCameraView::InitializeInternal() {
    // A glow is built only when the planet has glowing layers. A planet built before
    // this first frame (the pool was full) may already have built it: keep that one.
    if (View::GlowEffect* glow = glowEffect.Get(); glow && glow->GlowLayers().empty()) glow->SetEnabled(false);
}

void GameCameraView::UpdateCamera(engine::Vector3 planetPosition, engine::Vector3 shipPosition) {
    Follow(shipPosition, CalculateOffset(planetPosition, shipPosition));
}

// With a coefficient of 0.2 and the default fixed offset, a ship 10 units to the right of the
// planet gives (2, 0, -10). Below the tiny length limit the direction is zero, which avoids
// dividing by zero and leaves the fixed offset alone.
engine::Vector3 GameCameraView::CalculateOffset(engine::Vector3 planetPosition, engine::Vector3 shipPosition) const {
    const engine::Vector3 d = shipPosition - planetPosition;
    const float length = d.Magnitude();
    const engine::Vector3 n = length > 1e-5f ? d / length : engine::Vector3{};
    return n * length * coefficient + fixedOffset;
}

void GameCameraView::Follow(engine::Vector3 shipPosition, engine::Vector3 offset) {
    _targetPosition = shipPosition + offset;
    if (engine::Transform* follow = moveTarget.Get()) {
        const engine::Vector3 current = follow->Position();
        // Inside the dead zone the point stays put: no slow drift.
        if (engine::Vector3::Distance(current, _targetPosition) > deadZoneRadius) {
            const float t = std::clamp(engine::Time::DeltaTime() * lerpSpeed, 0.f, 1.f);
            follow->SetPosition(engine::Vector3::LerpUnclamped(current, _targetPosition, t));
        }
    }
    // Copied after the follow point has moved, and also inside the dead zone, so a shake still
    // reaches the camera while the follow point rests.
    engine::Camera* engineCamera = Camera();
    engine::Transform* target = cameraTarget.Get();
    if (engineCamera && target) engineCamera->GetTransform()->SetPosition(target->Position());
}

void GameCameraView::PunchBaseShake() { Punch(shakeAmplitude, shakeFrequency, shakeDuration); }

void GameCameraView::PunchDrillShake() { Punch(shakeDrillAmplitude, shakeDrillFrequency, shakeDrillDuration); }

int GameCameraView::ShakeSteps(float frequency, float duration) {
    // Written as a negation so that a NaN duration gives 0 as well. A frequency of 1 over 0.2 s
    // makes 5 steps, which Punch spaces 0.04 s apart.
    if (!(duration > 0.f)) return 0;
    const float steps = std::nearbyint(frequency / duration);  // the default rounding mode: half to even
    return steps > 0.f ? static_cast<int>(steps) : 0;
}

void GameCameraView::Punch(float amplitude, float frequency, float duration) {
    if (_shaking) return;
    _shaking = true;
    const int steps = ShakeSteps(frequency, duration);
    // Ending at once clears the flag, so later shakes are not blocked, and keeps the division
    // below from having a zero divisor.
    if (steps == 0) {
        EndShake();
        return;
    }
    _shake.emplace();
    ShakeRoutine(_shake->Token(), amplitude, steps, duration / static_cast<float>(steps)).Forget();
}

tasks::Task<void> GameCameraView::ShakeRoutine(tasks::CancellationToken token, float amplitude, int steps,
                                               float interval) {
    try {
        for (int i = 0; i < steps; ++i) {
            const float rx = RandomSigned();
            const float ry = RandomSigned();
            // Looked up again on each step, because the transform may go away during the delay.
            if (engine::Transform* shake = shakeTarget.Get()) {
                const float t = std::clamp(lerpShakeSpeed * engine::Time::DeltaTime(), 0.f, 1.f);
                shake->SetLocalPosition(engine::Vector3::LerpUnclamped(
                    shake->LocalPosition(), engine::Vector3{rx * amplitude, ry * amplitude, 0.f}, t));
            }
            co_await tasks::Delay(interval, tasks::TimeKind::Scaled, token);
        }
    } catch (const tasks::OperationCanceled&) {
        co_return;  // the view is going away
    }
    EndShake();
}

void GameCameraView::EndShake() {
    // The steps only ease towards random points, so the offset has to be put back to zero here or
    // the camera would stay displaced.
    if (engine::Transform* shake = shakeTarget.Get()) shake->SetLocalPosition({0.f, 0.f, 0.f});
    _shaking = false;
    _shake.reset();
}

void GameCameraView::OnDestroy() {
    if (_shake) _shake->Cancel();
}

}  // namespace Game::Camera::View
