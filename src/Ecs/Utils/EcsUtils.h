#pragma once

#include "Ecs/MainAspect.h"
#include "Game/LaserRay/Ecs/Components/LaserRayViewReference.h"
#include "Game/Orbs/Ecs/Components/OrbViewReference.h"
#include "Game/Rockets/Ecs/Components/RocketViewReference.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/Iterator.h"
#include "platform/engine/Handle.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace engine {
class Transform;
}
namespace Game::Camera::View {
class GameCameraView;
}

namespace Ecs::Utils {

/// What code outside a single system needs of the run world: the ship and the game
/// camera, input on and off, freezing the ship's physics, pausing cooldowns and
/// tearing down the live weapons. Operations over an iterator visit every match.
class EcsUtils {
public:
    /// Where the first ship of PlayerIt is: its view's moving root (the view's own
    /// transform without one); throws "Not found player".
    static engine::Transform* GetPlayerTransform(MainAspect& aspect);
    /// The ship's body; throws "Not found player".
    static engine::Rigidbody2D GetPlayerRigidBody(MainAspect& aspect);
    /// The camera view of the first GameCameraIt entity; throws "Not found game camera".
    static engine::Handle<Game::Camera::View::GameCameraView> GetGameCameraView(MainAspect& aspect);

    /// Asks every enabled input entity to switch off (one request each, however often called).
    static void DisableCoreInput(MainAspect& aspect);
    /// Asks every input entity to switch on (one request each).
    static void EnableCoreInput(MainAspect& aspect);
    static void CoreInputOn(MainAspect& aspect, bool state);

    /// Every ship: forces and velocities cleared, body static.
    static void FreezePlayerPhysics(MainAspect& aspect);
    /// Every ship: forces and velocities recorded, cleared, body static.
    static void FreezePlayerPhysicsAndRecordForce(MainAspect& aspect);
    /// Every ship: body dynamic, recorded forces and velocities back.
    static void DefrostPlayerPhysicsAndRestoreForce(MainAspect& aspect);
    static void ClearPhysicsForcesForPlayer(MainAspect& aspect);

    /// One more pause marker entity; cooldowns stand still while any exists.
    static void PauseCooldowns(MainAspect& aspect);
    /// Removes every pause marker.
    static void ResumeCooldowns(MainAspect& aspect);
    static void CooldownsOn(MainAspect& aspect, bool state);

    /// True when at least one entity matches now.
    static bool Exist(const ecs::Iterator& iterator) { return !iterator.Empty(); }
    static void DelEntity(MainAspect& aspect, ecs::Entity entity);

    /// Destroys every live orb, then rocket, then laser ray through its own
    /// DestroyWithVfx. A template so that this header needs only the weapons' names:
    /// the caller's file includes their views.
    template <class Aspect = MainAspect>
    static void DestroyAllAliveModules(Aspect& aspect);

private:
    template <class Pool, class Get>
    static void DestroyViews(const ecs::Iterator& iterator, const Pool& pool, Get view);
};

template <class Pool, class Get>
void EcsUtils::DestroyViews(const ecs::Iterator& iterator, const Pool& pool, Get view) {
    // Each view deletes its own entity, so the handles are gathered first.
    std::vector<decltype(view(pool.Get(ecs::Entity{})))> views;
    for (const ecs::Entity entity : iterator) views.push_back(view(pool.Get(entity)));
    for (auto& handle : views)
        if (auto* live = handle.Get()) live->DestroyWithVfx();
}

template <class Aspect>
void EcsUtils::DestroyAllAliveModules(Aspect& aspect) {
    DestroyViews(aspect.OrbsIt, aspect.OrbViewReference, [](auto& c) { return c.OrbView; });
    DestroyViews(aspect.RocketsIt, aspect.RocketViewReference, [](auto& c) { return c.Reference; });
    DestroyViews(aspect.LaserRayIt, aspect.LaserRayViewReference, [](auto& c) { return c.Reference; });
}

}  // namespace Ecs::Utils
