#pragma once

#include <cstdint>

#include "platform/math/Vector2.h"
#include "platform/physics2d/PhysicsTypes.h"

namespace engine {

class Physics2D;

/// Cheap copyable handle of a body. A dead handle ignores writes and reads defaults.
/// Rotation is in degrees, angular velocity in degrees per second.
/// Handles must not outlive the world that made them.
class Rigidbody2D {
public:
    Rigidbody2D() = default;
    Rigidbody2D(Physics2D* world, BodyId id) : _world(world), _id(id) {}

    /// True while the body exists.
    bool IsAlive() const;
    BodyId Id() const { return _id; }
    Physics2D* World() const { return _world; }

    Vector2 Position() const;
    void SetPosition(Vector2 position);
    float Rotation() const;
    void SetRotation(float degrees);
    Vector2 LinearVelocity() const;
    void SetLinearVelocity(Vector2 velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// The body's up axis in world space.
    Vector2 Up() const;

    /// Force (applied over the next step) or impulse (velocity change at once), at the centre of mass.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    /// Torque in newton-metres, or an angular impulse.
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    /// Forces added since the last step.
    Vector2 TotalForce() const;
    /// Replaces the forces that the next step will apply.
    void SetTotalForce(Vector2 force);
    float TotalTorque() const;
    void SetTotalTorque(float torque);

    float Mass() const;
    /// Overrides the mass computed from the colliders (kept until a collider changes).
    void SetMass(float mass);
    float GravityScale() const;
    void SetGravityScale(float scale);
    float LinearDamping() const;
    void SetLinearDamping(float damping);
    float AngularDamping() const;
    void SetAngularDamping(float damping);
    bool FixedRotation() const;
    void SetFixedRotation(bool fixed);
    BodyType2D Type() const;
    void SetType(BodyType2D type);
    /// A body that is not simulated has no contacts and does not move.
    bool Simulated() const;
    void SetSimulated(bool simulated);
    bool SleepingAllowed() const;
    void SetSleepingAllowed(bool allowed);
    bool IsAwake() const;
    void WakeUp();
    bool Bullet() const;
    void SetBullet(bool bullet);

    uint64_t UserId() const;
    void SetUserId(uint64_t id);
    void* UserPointer() const;
    void SetUserPointer(void* pointer);

    bool operator==(const Rigidbody2D& o) const { return _world == o._world && _id == o._id; }
    explicit operator bool() const { return IsAlive(); }

private:
    Physics2D* _world = nullptr;
    BodyId _id;
};

}  // namespace engine
