#pragma once

#include "Game/Rockets/View/SetupRocketData.h"
#include "Game/Weapons/View/WeaponView.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Sequence.h"

namespace Game::Rockets::View {

using RocketDamageView = Weapons::View::WeaponDamageView;

/// A rocket: it grows out of the ship's launch point while backing off, then flies in a
/// straight line to its target point; blocks it touches spend its budget and end it.
class RocketView final : public Weapons::View::WeaponView {
public:
    RocketView() : WeaponView(FX::VfxId::DestroyRocket) {}

    // Template data.
    engine::Handle<engine::Transform> spriteTransform;
    // Part of the template's look; the code never moves it.
    engine::Handle<engine::Transform> rotationRoot;
    engine::Handle<engine::ParticleSystem> trailVfx;
    float rotationSpeed = 6.f;
    float scaleDuration = 1.f;
    float moveDuration = 0.5f;
    float prepareDistance = 0.7f;
    bool rotationWaitFotInit = true;

    /// Starts a life: at the start point, shrunk, collider off, the prepare point set
    /// behind the launch point as seen from the target.
    void Setup(const SetupRocketData& data);
    /// Grows and backs off to the prepare point; then the trail plays and the collider
    /// is on.
    void ShowAndEnable();
    void MoveToNewPos(engine::Vector2 position);
    /// Turns the picture's up direction to `direction` (a zero direction leaves it).
    void RotateSprite(engine::Vector2 direction);
    void SetTraveledDistance(float distance) { _traveledDistance = distance; }

    float ExplosionRadius() const { return _explosionRadius; }
    float TraveledDistance() const { return _traveledDistance; }
    float Distance() const { return _distance; }
    float RotationSpeed() const { return rotationSpeed; }
    engine::Vector3 StartPoint() const { return _startPoint; }
    engine::Vector3 FlyingTarget() const { return _flyingTarget; }
    engine::Vector3 PreparePoint() const { return _preparePoint; }
    engine::Vector3 CurrentUpVector() const;
    bool ReadyToFly() const { return _readyToFly; }
    bool RotationWaitFotInit() const { return rotationWaitFotInit; }

protected:
    void OnDestroyed() override;

private:
    void StopLaunch();

    engine::Vector3 _flyingTarget;
    engine::Vector3 _startPoint;
    engine::Vector3 _preparePoint;
    float _explosionRadius = 0.f;
    float _distance = 0.f;
    float _traveledDistance = 0.f;
    bool _readyToFly = false;
    tween::Sequence _launch;
};

}  // namespace Game::Rockets::View
