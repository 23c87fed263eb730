/*
 * Forwards reads and writes from a copyable handle to the Box2D body in its world slot, converting
 * between degrees and radians on the way. Each accessor here looks the slot up anew by id, so a
 * destroyed body turns reads into defaults and writes into no-ops. Vectors and floats that are not
 * finite are dropped before Box2D sees them. Box2D has no getter for the forces gathered for the
 * next step, so the slot keeps its own totals, which must change together with the body's.
 */
#include "platform/physics2d/Rigidbody2D.h"

#include <box2d/b2_body.h>

#include "platform/physics2d/Box2DConvert.h"
#include "platform/physics2d/Physics2D.h"

namespace engine {

using box2d_convert::Finite;
using box2d_convert::FromB2;
using box2d_convert::kDegToRad;
using box2d_convert::kRadToDeg;
using box2d_convert::ToB2;

// Reads through a live slot or falls back to a default; writes only to a live slot.
#define DRILL_BODY_OR(fallback)                            \
    auto* slot = _world ? _world->FindBody(_id) : nullptr; \
    if (!slot) return fallback;                            \
    b2Body* b = slot->body

bool Rigidbody2D::IsAlive() const { return _world && _world->FindBody(_id); }

Vector2 Rigidbody2D::Position() const {
    DRILL_BODY_OR({});
    return FromB2(b->GetPosition());
}
// This is a teleport: Box2D places the body without sweeping the path between. It must not be
// called while a step is running, since the world is locked then. The current angle is passed back
// in because SetTransform sets both.
void Rigidbody2D::SetPosition(Vector2 position) {
    DRILL_BODY_OR();
    if (Finite(position)) b->SetTransform(ToB2(position), b->GetAngle());
}
// The angle is not wrapped, so a rotation set to 450 reads back as about 450, not 90.
float Rigidbody2D::Rotation() const {
    DRILL_BODY_OR(0.f);
    return b->GetAngle() * kRadToDeg;
}
void Rigidbody2D::SetRotation(float degrees) {
    DRILL_BODY_OR();
    if (Finite(degrees)) b->SetTransform(b->GetPosition(), degrees * kDegToRad);
}
Vector2 Rigidbody2D::LinearVelocity() const {
    DRILL_BODY_OR({});
    return FromB2(b->GetLinearVelocity());
}
void Rigidbody2D::SetLinearVelocity(Vector2 velocity) {
    DRILL_BODY_OR();
    if (Finite(velocity)) b->SetLinearVelocity(ToB2(velocity));
}
float Rigidbody2D::AngularVelocity() const {
    DRILL_BODY_OR(0.f);
    return b->GetAngularVelocity() * kRadToDeg;
}
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    DRILL_BODY_OR();
    if (Finite(degreesPerSecond)) b->SetAngularVelocity(degreesPerSecond * kDegToRad);
}
Vector2 Rigidbody2D::Up() const {
    DRILL_BODY_OR(Vector2::Up());
    // Turns the local up vector by the body's rotation; at 90 degrees (0, 1) becomes (-1, 0).
    return FromB2(b2Mul(b->GetTransform().q, b2Vec2(0.f, 1.f)));
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    DRILL_BODY_OR();
    // Box2D ignores forces on the other body types, so the totals must skip them too.
    if (!Finite(force) || b->GetType() != b2_dynamicBody) return;
    if (mode == ForceMode2D::Impulse) {
        // An impulse changes the velocity at once and leaves nothing for the next step, so it
        // stays out of the totals.
        b->ApplyLinearImpulseToCenter(ToB2(force), true);
        return;
    }
    b->ApplyForceToCenter(ToB2(force), true);
    slot->totalForce += force;
    _world->TrackForce(_id.index);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
    DRILL_BODY_OR();
    if (!Finite(force) || !Finite(worldPoint) || b->GetType() != b2_dynamicBody) return;
    if (mode == ForceMode2D::Impulse) {
        b->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
        return;
    }
    // Box2D adds the same cross product about the centre of mass: an arm of (2, 0) and a force of
    // (0, 3) give a torque of 6.
    const b2Vec2 arm = ToB2(worldPoint) - b->GetWorldCenter();
    b->ApplyForce(ToB2(force), ToB2(worldPoint), true);
    slot->totalForce += force;
    slot->totalTorque += b2Cross(arm, ToB2(force));
    _world->TrackForce(_id.index);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    DRILL_BODY_OR();
    if (!Finite(torque) || b->GetType() != b2_dynamicBody) return;
    if (mode == ForceMode2D::Impulse) {
        b->ApplyAngularImpulse(torque, true);
        return;
    }
    b->ApplyTorque(torque, true);
    slot->totalTorque += torque;
    _world->TrackForce(_id.index);
}

Vector2 Rigidbody2D::TotalForce() const {
    DRILL_BODY_OR({});
    (void)b;
    return slot->totalForce;
}
// Going from (3, 0) to (1, 0) applies (-2, 0). The difference acts at the centre of mass, so the
// torque of an earlier off-centre force is untouched; SetTotalTorque replaces that part.
void Rigidbody2D::SetTotalForce(Vector2 force) {
    DRILL_BODY_OR();
    if (!Finite(force) || b->GetType() != b2_dynamicBody) return;
    if (force == slot->totalForce) return;  // clearing nothing must not wake a sleeping body
    // Box2D only accumulates, so apply the difference.
    b->ApplyForceToCenter(ToB2(force - slot->totalForce), true);
    slot->totalForce = force;
    _world->TrackForce(_id.index);
}
float Rigidbody2D::TotalTorque() const {
    DRILL_BODY_OR(0.f);
    (void)b;
    return slot->totalTorque;
}
void Rigidbody2D::SetTotalTorque(float torque) {
    DRILL_BODY_OR();
    if (!Finite(torque) || b->GetType() != b2_dynamicBody) return;
    if (torque == slot->totalTorque) return;
    b->ApplyTorque(torque - slot->totalTorque, true);
    slot->totalTorque = torque;
    _world->TrackForce(_id.index);
}

float Rigidbody2D::Mass() const {
    DRILL_BODY_OR(0.f);
    return b->GetMass();
}
void Rigidbody2D::SetMass(float mass) {
    DRILL_BODY_OR();
    if (!(mass > 0.f) || !Finite(mass) || b->GetType() != b2_dynamicBody) return;
    // The current data is read first so that the centre of mass is kept. The inertia is scaled
    // while md.mass still holds the old mass: going from 2 to 6, an inertia of 4 becomes 12.
    b2MassData md;
    b->GetMassData(&md);
    // Keep the shape of the inertia: scale it with the mass.
    if (md.mass > 0.f) md.I *= mass / md.mass;
    md.mass = mass;
    b->SetMassData(&md);
}
float Rigidbody2D::GravityScale() const {
    DRILL_BODY_OR(0.f);
    return b->GetGravityScale();
}
void Rigidbody2D::SetGravityScale(float scale) {
    DRILL_BODY_OR();
    if (Finite(scale)) b->SetGravityScale(scale);
}
float Rigidbody2D::LinearDamping() const {
    DRILL_BODY_OR(0.f);
    return b->GetLinearDamping();
}
void Rigidbody2D::SetLinearDamping(float damping) {
    DRILL_BODY_OR();
    if (Finite(damping)) b->SetLinearDamping(damping);
}
float Rigidbody2D::AngularDamping() const {
    DRILL_BODY_OR(0.f);
    return b->GetAngularDamping();
}
void Rigidbody2D::SetAngularDamping(float damping) {
    DRILL_BODY_OR();
    if (Finite(damping)) b->SetAngularDamping(damping);
}
bool Rigidbody2D::FixedRotation() const {
    DRILL_BODY_OR(false);
    return b->IsFixedRotation();
}
void Rigidbody2D::SetFixedRotation(bool fixed) {
    DRILL_BODY_OR();
    // A change of this flag makes Box2D stop the spin and recompute the mass from the fixtures,
    // which replaces a mass given through SetMass.
    b->SetFixedRotation(fixed);
}

BodyType2D Rigidbody2D::Type() const {
    DRILL_BODY_OR(BodyType2D::Static);
    switch (b->GetType()) {
        case b2_staticBody:
            return BodyType2D::Static;
        case b2_kinematicBody:
            return BodyType2D::Kinematic;
        default:
            return BodyType2D::Dynamic;
    }
}
void Rigidbody2D::SetType(BodyType2D type) {
    DRILL_BODY_OR();
    const b2BodyType t = type == BodyType2D::Static      ? b2_staticBody
                         : type == BodyType2D::Kinematic ? b2_kinematicBody
                                                         : b2_dynamicBody;
    // Box2D keeps the pending forces when the type is unchanged, so the totals must survive as
    // well.
    if (b->GetType() == t) return;
    b->SetType(t);  // Box2D drops the pending forces here
    slot->totalForce = {};
    slot->totalTorque = 0.f;
}
bool Rigidbody2D::Simulated() const {
    DRILL_BODY_OR(false);
    return b->IsEnabled();
}
void Rigidbody2D::SetSimulated(bool simulated) {
    DRILL_BODY_OR();
    // Disabling removes the body's broad-phase proxies, so ray and overlap queries no longer find
    // it; enabling puts them back.
    b->SetEnabled(simulated);
}
bool Rigidbody2D::SleepingAllowed() const {
    DRILL_BODY_OR(false);
    return b->IsSleepingAllowed();
}
void Rigidbody2D::SetSleepingAllowed(bool allowed) {
    DRILL_BODY_OR();
    // Turning sleep off also wakes the body.
    b->SetSleepingAllowed(allowed);
}
bool Rigidbody2D::IsAwake() const {
    DRILL_BODY_OR(false);
    return b->IsAwake();
}
void Rigidbody2D::WakeUp() {
    DRILL_BODY_OR();
    b->SetAwake(true);
}
bool Rigidbody2D::Bullet() const {
    DRILL_BODY_OR(false);
    return b->IsBullet();
}
void Rigidbody2D::SetBullet(bool bullet) {
    DRILL_BODY_OR();
    b->SetBullet(bullet);
}

uint64_t Rigidbody2D::UserId() const {
    DRILL_BODY_OR(0);
    (void)b;
    return slot->userId;
}
void Rigidbody2D::SetUserId(uint64_t id) {
    DRILL_BODY_OR();
    (void)b;
    slot->userId = id;
}
void* Rigidbody2D::UserPointer() const {
    DRILL_BODY_OR(nullptr);
    (void)b;
    return slot->userPointer;
}
void Rigidbody2D::SetUserPointer(void* pointer) {
    DRILL_BODY_OR();
    (void)b;
    // Only the address is kept; nothing here reads through it or frees it.
    slot->userPointer = pointer;
}

#undef DRILL_BODY_OR

}  // namespace engine
