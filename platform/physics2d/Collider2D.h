#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Event.h"
#include "platform/math/Vector2.h"
#include "platform/physics2d/Collider2DDef.h"
#include "platform/physics2d/PhysicsTypes.h"

namespace engine {

class Physics2D;
class Rigidbody2D;
struct Collision2D;

/// Cheap copyable handle of a collider. Every operation on a dead handle (destroyed
/// collider, or its slot re-used) does nothing and reads defaults.
/// Handles must not outlive the world that made them.
class Collider2D {
public:
    Collider2D() = default;
    Collider2D(Physics2D* world, ColliderId id) : _world(world), _id(id) {}

    /// True while the collider exists.
    bool IsAlive() const;
    ColliderId Id() const { return _id; }
    Physics2D* World() const { return _world; }
    /// Dead for scenery colliders.
    Rigidbody2D Body() const;
    /// True for colliders on the shared scenery bodies.
    bool IsScenery() const;

    int Role() const;
    void SetRole(int role);
    int Layer() const;
    /// Layer 0..31; refilters the contacts.
    void SetLayer(int layer);
    bool IsTrigger() const;
    void SetTrigger(bool trigger);
    bool Enabled() const;
    /// A disabled collider has no fixture: no contacts, no mass, invisible to queries.
    void SetEnabled(bool enabled);
    float Friction() const;
    void SetFriction(float friction);
    float Restitution() const;
    void SetRestitution(float restitution);
    float Density() const;
    void SetDensity(float density);

    /// Shape pose in the body frame (world pose for scenery); angle in degrees.
    Vector2 Offset() const;
    float Angle() const;
    void SetPose(Vector2 offset, float angleDegrees);
    /// Box full size; ignored by other shapes.
    void SetBoxSize(Vector2 size);
    /// Circle radius; ignored by other shapes.
    void SetRadius(float radius);
    /// The shape's offset point in world space (for scenery: the offset itself).
    Vector2 WorldPosition() const;
    /// The collider as it stands now (shape, pose, material, filtering), such that
    /// CreateCollider or CreateSceneryCollider would make it again; defaults when dead.
    Collider2DDef Def() const;

    uint64_t UserId() const;
    void SetUserId(uint64_t id);
    void* UserPointer() const;
    void SetUserPointer(void* pointer);

    /// Contacts of this collider, delivered after the step that found them.
    core::Subscription OnContactBegin(std::function<void(const Collision2D&)> handler) const;
    core::Subscription OnContactEnd(std::function<void(const Collision2D&)> handler) const;

    bool operator==(const Collider2D& o) const { return _world == o._world && _id == o._id; }
    explicit operator bool() const { return IsAlive(); }

private:
    Physics2D* _world = nullptr;
    ColliderId _id;
};

}  // namespace engine
