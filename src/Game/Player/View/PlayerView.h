#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Player/View/DrillGlow.h"
#include "Game/Player/View/IdleAnimation.h"
#include "Game/Player/View/PlayerDrillContainer.h"
#include "Game/Player/View/PlayerTrailsContainer.h"
#include "platform/core/Event.h"
#include "platform/ecs/Entity.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector2.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace Ecs {
class MainAspect;
}

namespace Game::Player::View {

/// The ship's scene object: its body, attachment points for the camera and the
/// weapons, the body sprite by drone level, the drill and trail looks, the drill's
/// glow and bounce, and the idle hover.
class PlayerView final : public engine::Component {
public:
    /// Animator bool that plays the drill's bounce.
    static constexpr const char* PlayParameter = "Play";

    /// Editor data, set by the ship's template.
    engine::Handle<PlayerDrillContainer> playerDrillContainer;
    engine::Handle<PlayerTrailsContainer> playerTrailsContainer;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::Transform> movingRoot;
    engine::Handle<engine::Transform> rotationRoot;
    engine::Handle<engine::Transform> cameraTarget;
    engine::Handle<engine::Transform> rocketLaunchPoint;
    engine::Handle<engine::Transform> laserPoint;
    engine::Rigidbody2D rb;
    engine::Handle<DrillGlow> drillGlow;
    engine::Handle<engine::SpriteRenderer> bodyRenderer;
    /// Body sprites by drone level, lowest first.
    std::vector<std::shared_ptr<engine::Sprite>> playerSprites;
    engine::Handle<IdleAnimation> idleAnimation;
    /// Links the drill's collider to the drill, set with the body by the ship's creation.
    core::Subscription drillColliderOwner;

    engine::Transform* MainRoot() const { return movingRoot.Get(); }
    engine::Transform* RotationRoot() const { return rotationRoot.Get(); }
    engine::Transform* CameraTarget() const { return cameraTarget.Get(); }
    engine::Transform* RocketLaunchPoint() const { return rocketLaunchPoint.Get(); }
    engine::Transform* LaserPoint() const { return laserPoint.Get(); }
    engine::Rigidbody2D RigidBody() const { return rb; }

    /// The run world and the ship's entity, handed on to the drill.
    void SetAspect(const std::shared_ptr<::Ecs::MainAspect>& aspect);
    void SetEntity(ecs::Entity entity);
    std::shared_ptr<::Ecs::MainAspect> Aspect() const { return _aspect.lock(); }
    ecs::Entity Entity() const { return _entity; }

    /// Total force, linear velocity and angular velocity to zero.
    void ClearForces();
    /// Keeps the three values that ClearForces zeroes, for RestoreForces.
    void RecordForces();
    void RestoreForces();
    void SetPlayerRigidbodyType(engine::BodyType2D type);
    /// True takes the body out of the simulation, false puts it back.
    void NoPhysic(bool state);

    void PlayDrillBounceAnimation();
    void StopDrillBounceAnimation();
    /// A drill contact, forwarded to the glow.
    void ContactAction(bool affected);
    /// Body sprite of the drone level, clamped into the sprite list.
    void SetPlayerLevel(int level);
    void SwitchDrill(const std::string& id, int stage);
    void SwitchTrail(const std::string& id, int stage);
    /// Starts or stops the idle hover.
    void Idle(bool state);

    /// Keeps the moving root and the body together: a simulated body carries the root,
    /// a body out of the simulation follows the root (tweens move the root).
    void SyncBody();

protected:
    void FixedUpdate() override { SyncBody(); }
    void LateUpdate() override { SyncBody(); }
    /// The body goes with the view: the physics world outlives the run.
    void OnDestroy() override;

private:
    std::weak_ptr<::Ecs::MainAspect> _aspect;
    ecs::Entity _entity = ecs::NullEntity;
    engine::Vector2 _cachingTotalForce;
    engine::Vector2 _cachingLinearVelocity;
    float _cachingAngularVelocity = 0.f;
};

}  // namespace Game::Player::View
