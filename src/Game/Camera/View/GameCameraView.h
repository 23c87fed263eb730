#pragma once

#include "Game/Camera/View/GlowEffect.h"
#include "Infrastructure/Cameras/BaseCamera.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/CancellationSource.h"
#include "platform/tasks/Task.h"

#include <optional>

namespace Game::Camera::View {

/// The run's game camera: a follow point that trails the ship outside a dead zone,
/// looks further out the further the ship is from the planet's centre, and a shake
/// offset under it. The engine camera takes `cameraTarget`'s world position each update.
class GameCameraView : public Infrastructure::Cameras::BaseCamera {
public:
    /// Parent of the glow mask cameras; moves with the engine camera.
    engine::Handle<engine::Transform> glowCamerasRoot;
    /// The glow post-process on the engine camera; off until a glow is built.
    engine::Handle<View::GlowEffect> glowEffect;
    engine::Handle<engine::Transform> moveTarget;
    engine::Handle<engine::Transform> shakeTarget;
    engine::Handle<engine::Transform> cameraTarget;
    float deadZoneRadius = 2.f;
    float coefficient = 1.f;
    engine::Vector3 fixedOffset{0.f, 0.f, -10.f};
    float lerpSpeed = 5.f;
    float shakeAmplitude = 1.f;
    float shakeFrequency = 1.f;
    float shakeDuration = 0.2f;
    float shakeDrillAmplitude = 1.f;
    float shakeDrillFrequency = 1.f;
    float shakeDrillDuration = 0.2f;
    float lerpShakeSpeed = 5.f;

    float ShakeAmplitude() const { return shakeAmplitude; }
    engine::Transform* GlowCamerasRoot() const { return glowCamerasRoot.Get(); }
    View::GlowEffect* GetGlowEffect() const { return glowEffect.Get(); }

    void UpdateCamera(engine::Vector3 planetPosition, engine::Vector3 shipPosition);
    /// The look-ahead: the planet-to-ship vector times `coefficient`, plus `fixedOffset`.
    engine::Vector3 CalculateOffset(engine::Vector3 planetPosition, engine::Vector3 shipPosition) const;
    void Follow(engine::Vector3 shipPosition, engine::Vector3 offset);

    /// Start a shake with the base or the drill parameters, unless one is running.
    void PunchBaseShake();
    void PunchDrillShake();
    bool IsShaking() const { return _shaking; }
    engine::Vector3 TargetPosition() const { return _targetPosition; }

    /// frequency / duration rounded half to even; 0 when the duration is not positive.
    static int ShakeSteps(float frequency, float duration);

protected:
    void InitializeInternal() override;
    void OnDestroy() override;

private:
    void Punch(float amplitude, float frequency, float duration);
    tasks::Task<void> ShakeRoutine(tasks::CancellationToken token, float amplitude, int steps, float interval);
    void EndShake();

    bool _shaking = false;
    engine::Vector3 _targetPosition{};
    std::optional<tasks::CancellationSource> _shake;
};

}  // namespace Game::Camera::View
