#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Event.h"
#include "platform/math/Vector2.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Collider2DDef.h"
#include "platform/physics2d/Contact2D.h"
#include "platform/physics2d/PhysicsTypes.h"
#include "platform/physics2d/RaycastHit2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/physics2d/Rigidbody2DDef.h"

class b2World;
class b2Body;
class b2Fixture;

namespace engine {

class ContactRecorder;
class LayerContactFilter;

/// The 2D physics world over Box2D. Bodies and colliders are made from definitions and
/// referred to by generation-checked handles. Contacts found during a step are buffered
/// and dispatched after it, so handlers may create and destroy freely.
class Physics2D {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;
    /// Scenery fixtures per shared static body: keeps fixture removal (a list walk in Box2D) short.
    static constexpr int kSceneryFixturesPerBody = 128;
    /// Rays longer than this are clipped (Box2D needs a finite segment).
    static constexpr float kMaxRayDistance = 10000.f;

    explicit Physics2D(Vector2 gravity = {0.f, -9.81f});
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    /// World gravity in metres per second squared.
    Vector2 Gravity() const;
    void SetGravity(Vector2 gravity);

    /// Advances one fixed step, then dispatches the contacts it found. Ignored (and logged)
    /// when called from a contact handler.
    void Step(float dt = kFixedDeltaTime);
    /// Number of steps taken so far.
    uint64_t StepCount() const { return _stepCount; }

    /// Creates a body; throws std::invalid_argument on non-finite values.
    Rigidbody2D CreateBody(const Rigidbody2DDef& def);
    /// Destroys the body and all its colliders; a dead handle is ignored.
    void DestroyBody(Rigidbody2D body);
    /// Adds a collider to a body; throws std::invalid_argument for a bad definition or a dead body.
    Collider2D CreateCollider(Rigidbody2D body, const Collider2DDef& def);
    /// Adds a collider of static scenery (no body of its own); offset and angle are its world pose.
    Collider2D CreateSceneryCollider(const Collider2DDef& def);
    /// A dead handle is ignored.
    void DestroyCollider(Collider2D collider);

    std::size_t BodyCount() const { return _liveBodies; }
    std::size_t ColliderCount() const { return _liveColliders; }
    /// Pairs of colliders whose bounding boxes overlap, touching or not: what a step solves or tests.
    std::size_t ContactCount() const;
    /// Wall time of the last Step's solver run, in ms, as Box2D measures it.
    float LastStepMilliseconds() const;
    /// Shared static bodies holding scenery fixtures.
    std::size_t SceneryBodyCount() const { return _scenery.size(); }

    /// Whether layers a and b collide (symmetric; all pairs collide by default).
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool LayerCollision(int layerA, int layerB) const;
    /// Mask of the layers that `layer` collides with.
    uint32_t LayerCollisionMask(int layer) const;

    /// Every begin or end contact of the last step, raised before the colliders' own events.
    core::Subscription OnContactBegin(std::function<void(const Contact2D&)> handler) {
        return _contactBegin.Subscribe(std::move(handler));
    }
    core::Subscription OnContactEnd(std::function<void(const Contact2D&)> handler) {
        return _contactEnd.Subscribe(std::move(handler));
    }

    /// Whether queries report triggers (default true).
    bool QueriesHitTriggers() const { return _queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { _queriesHitTriggers = hit; }

    /// Closest hit along the ray on the layers of `layerMask`.
    std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float distance,
                                        uint32_t layerMask = kAllLayers) const;
    /// Every collider the ray crosses, nearest first, each once.
    std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                         uint32_t layerMask = kAllLayers) const;
    /// Colliders overlapping the circle, in the broad phase's order.
    std::vector<Collider2D> OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask = kAllLayers) const;
    /// Fills `results` with up to its size of colliders; returns how many were written.
    int OverlapCircleNonAlloc(Vector2 center, float radius, std::span<Collider2D> results,
                              uint32_t layerMask = kAllLayers) const;
    /// First collider whose shape contains the point (edges and chains never do).
    Collider2D OverlapPoint(Vector2 point, uint32_t layerMask = kAllLayers) const;
    /// Colliders overlapping the box (full size, angle in degrees).
    std::vector<Collider2D> OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                          uint32_t layerMask = kAllLayers) const;

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    friend class ContactRecorder;
    friend class LayerContactFilter;

    struct ColliderEvents {
        core::Event<const Collision2D&> begin;
        core::Event<const Collision2D&> end;
    };
    struct BodySlot {
        uint32_t generation = 1;
        bool alive = false;
        b2Body* body = nullptr;
        Vector2 totalForce;
        float totalTorque = 0.f;
        bool forcePending = false;
        uint64_t userId = 0;
        void* userPointer = nullptr;
        std::vector<uint32_t> colliders;
    };
    struct ColliderSlot {
        uint32_t generation = 1;
        bool alive = false;
        Collider2DDef def;
        b2Fixture* fixture = nullptr;
        uint32_t body = 0;  // 0 for scenery
        int sceneryChunk = -1;
        std::shared_ptr<ColliderEvents> events;
    };
    struct SceneryChunk {
        b2Body* body = nullptr;
        int count = 0;
    };
    struct PendingContact {
        ColliderId a, b;
        Vector2 point, normal;
        bool trigger = false;
        bool begin = true;
    };

    void RequireUnlocked(const char* operation) const;
    BodySlot* FindBody(BodyId id);
    const BodySlot* FindBody(BodyId id) const;
    ColliderSlot* FindCollider(ColliderId id);
    const ColliderSlot* FindCollider(ColliderId id) const;
    ColliderId MakeCollider(const Collider2DDef& def, uint32_t body, int chunk);
    int TakeSceneryChunk();
    void ReleaseSceneryChunk(int chunk);
    b2Body* OwnerOf(const ColliderSlot& slot) const;
    /// Destroys and re-creates the slot's fixture to match its definition.
    void RebuildFixture(uint32_t index);
    void DestroyFixture(ColliderSlot& slot);
    void ApplyFilter(ColliderSlot& slot);
    bool LayersCollide(b2Fixture* a, b2Fixture* b) const;
    bool IsReportOnly(b2Fixture* fixture) const;
    void TrackForce(uint32_t bodyIndex);
    void Dispatch();
    void Record(const PendingContact& contact) { _pending.push_back(contact); }
    bool PassesQuery(b2Fixture* fixture, uint32_t layerMask) const;
    Collider2D HandleOf(b2Fixture* fixture) const;

    std::unique_ptr<b2World> _world;
    std::unique_ptr<ContactRecorder> _recorder;
    std::unique_ptr<LayerContactFilter> _filter;
    std::vector<BodySlot> _bodies;
    std::vector<uint32_t> _freeBodies;
    std::vector<ColliderSlot> _colliders;
    std::vector<uint32_t> _freeColliders;
    std::vector<SceneryChunk> _scenery;
    std::vector<int> _sceneryWithRoom;
    std::vector<uint32_t> _forceBodies;
    std::vector<PendingContact> _pending;
    std::vector<PendingContact> _dispatching;
    std::array<uint32_t, kPhysicsLayerCount> _layerMasks;
    core::Event<const Contact2D&> _contactBegin;
    core::Event<const Contact2D&> _contactEnd;
    std::size_t _liveBodies = 0;
    std::size_t _liveColliders = 0;
    uint64_t _stepCount = 0;
    bool _stepping = false;
    bool _queriesHitTriggers = true;
};

}  // namespace engine
