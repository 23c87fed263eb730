/*
 * Implements the collider handle by looking up its slot in the world on each call and then reading
 * or changing the definition kept there. Setters store the value in the definition first, then
 * bring Box2D in line: some patch the live fixture, while changes of shape, pose or enabled state
 * rebuild it. The fixture can be absent, so direct patches check for it. Contact handlers live in
 * the slot, not in the handle, so copies of a handle share them.
 */
#include "platform/physics2d/Collider2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <cmath>

#include "platform/physics2d/Box2DConvert.h"
#include "platform/physics2d/Physics2D.h"

namespace engine {

using box2d_convert::Finite;
using box2d_convert::FromB2;
using box2d_convert::ToB2;

// Declares `slot` for the rest of the method, or returns the fallback when the handle has no world
// or its id finds nothing. Void methods pass an empty argument, which leaves a plain `return`. Use
// it as the first statement, since it expands to several.
#define DRILL_COLLIDER_OR(fallback)                            \
    auto* slot = _world ? _world->FindCollider(_id) : nullptr; \
    if (!slot) return fallback

bool Collider2D::IsAlive() const { return _world && _world->FindCollider(_id); }

Rigidbody2D Collider2D::Body() const {
    DRILL_COLLIDER_OR({});
    // Scenery has no Rigidbody2D of its own, so the caller gets a default, dead handle.
    if (slot->sceneryChunk >= 0) return {};
    // The body's current generation goes into the id, tying the handle to this use of the body
    // slot.
    return Rigidbody2D(_world, BodyId{slot->body, _world->_bodies[slot->body].generation});
}

bool Collider2D::IsScenery() const {
    DRILL_COLLIDER_OR(false);
    return slot->sceneryChunk >= 0;
}

int Collider2D::Role() const {
    DRILL_COLLIDER_OR(0);
    return slot->def.role;
}
void Collider2D::SetRole(int role) {
    DRILL_COLLIDER_OR();
    slot->def.role = role;
}

int Collider2D::Layer() const {
    DRILL_COLLIDER_OR(0);
    return slot->def.layer;
}
void Collider2D::SetLayer(int layer) {
    DRILL_COLLIDER_OR();
    // Out-of-range layers are ignored, and an unchanged layer skips the refiltering.
    if (layer < 0 || layer >= kPhysicsLayerCount || layer == slot->def.layer) return;
    slot->def.layer = layer;
    _world->ApplyFilter(*slot);
}

bool Collider2D::IsTrigger() const {
    DRILL_COLLIDER_OR(false);
    return slot->def.isTrigger;
}
void Collider2D::SetTrigger(bool trigger) {
    DRILL_COLLIDER_OR();
    slot->def.isTrigger = trigger;
    // With no fixture the flag is only recorded in the definition.
    if (slot->fixture) slot->fixture->SetSensor(trigger);
}

bool Collider2D::Enabled() const {
    DRILL_COLLIDER_OR(false);
    return slot->def.enabled;
}
void Collider2D::SetEnabled(bool enabled) {
    DRILL_COLLIDER_OR();
    // Setting the same state again must not rebuild the fixture, which would drop its contacts.
    if (slot->def.enabled == enabled) return;
    slot->def.enabled = enabled;
    _world->RebuildFixture(_id.index);
}

float Collider2D::Friction() const {
    DRILL_COLLIDER_OR(0.f);
    return slot->def.friction;
}
void Collider2D::SetFriction(float friction) {
    DRILL_COLLIDER_OR();
    // Written as a negated comparison so that NaN is rejected along with negatives; Finite then
    // stops infinity.
    if (!(friction >= 0.f) || !Finite(friction)) return;
    slot->def.friction = friction;
    // Box2D stores the mixed friction in a contact when the contact is created, so contacts that
    // already exist keep their old value.
    if (slot->fixture) slot->fixture->SetFriction(friction);
}

float Collider2D::Restitution() const {
    DRILL_COLLIDER_OR(0.f);
    return slot->def.restitution;
}
void Collider2D::SetRestitution(float restitution) {
    DRILL_COLLIDER_OR();
    if (!(restitution >= 0.f) || !Finite(restitution)) return;
    slot->def.restitution = restitution;
    if (slot->fixture) slot->fixture->SetRestitution(restitution);
}

float Collider2D::Density() const {
    DRILL_COLLIDER_OR(0.f);
    return slot->def.density;
}
void Collider2D::SetDensity(float density) {
    DRILL_COLLIDER_OR();
    if (!(density >= 0.f) || !Finite(density)) return;
    slot->def.density = density;
    if (slot->fixture) {
        slot->fixture->SetDensity(density);
        // Box2D does not update a body's mass when a fixture's density changes, so it must be
        // recomputed here.
        slot->fixture->GetBody()->ResetMassData();
    }
}

Vector2 Collider2D::Offset() const {
    DRILL_COLLIDER_OR({});
    return slot->def.offset;
}
float Collider2D::Angle() const {
    DRILL_COLLIDER_OR(0.f);
    return slot->def.angle;
}

void Collider2D::SetPose(Vector2 offset, float angleDegrees) {
    DRILL_COLLIDER_OR();
    // One bad value rejects the whole pose, so offset and angle never change separately.
    if (!Finite(offset) || !Finite(angleDegrees)) return;
    // An identical pose returns early, sparing a rebuild when callers set it repeatedly.
    if (slot->def.offset == offset && slot->def.angle == angleDegrees) return;
    slot->def.offset = offset;
    slot->def.angle = angleDegrees;
    _world->RebuildFixture(_id.index);
}

void Collider2D::SetBoxSize(Vector2 size) {
    DRILL_COLLIDER_OR();
    if (slot->def.shape != ColliderShape2D::Box) return;
    // The new size is tried on a copy, so a size that fails Validate leaves the live definition
    // untouched.
    Collider2DDef changed = slot->def;
    changed.size = size;
    if (!changed.Validate().empty() || slot->def.size == size) return;
    slot->def.size = size;
    _world->RebuildFixture(_id.index);
}

void Collider2D::SetRadius(float radius) {
    DRILL_COLLIDER_OR();
    // Zero, negative and NaN radii all fail the negated test. Unlike SetBoxSize, an unchanged
    // radius still rebuilds the fixture.
    if (slot->def.shape != ColliderShape2D::Circle || !(radius > 0.f) || !Finite(radius)) return;
    slot->def.radius = radius;
    _world->RebuildFixture(_id.index);
}

Vector2 Collider2D::WorldPosition() const {
    DRILL_COLLIDER_OR({});
    const b2Body* owner = _world->OwnerOf(*slot);
    // Rotates the offset by the owner's angle, then adds its position. With the owner at (10, 5)
    // turned 90 degrees, offset (2, 0) becomes (10, 7). The shape's own angle plays no part.
    return FromB2(b2Mul(owner->GetTransform(), ToB2(slot->def.offset)));
}

Collider2DDef Collider2D::Def() const {
    DRILL_COLLIDER_OR({});
    // Returned by value, so editing the result does not affect the collider.
    return slot->def;
}

uint64_t Collider2D::UserId() const {
    DRILL_COLLIDER_OR(0);
    return slot->def.userId;
}
void Collider2D::SetUserId(uint64_t id) {
    DRILL_COLLIDER_OR();
    slot->def.userId = id;
}
void* Collider2D::UserPointer() const {
    DRILL_COLLIDER_OR(nullptr);
    return slot->def.userPointer;
}
void Collider2D::SetUserPointer(void* pointer) {
    DRILL_COLLIDER_OR();
    // Only the address is stored; the pointed-to object stays the caller's to keep alive.
    slot->def.userPointer = pointer;
}

// Can be const because it changes the slot, not the handle. A dead collider yields a default
// Subscription and the handler is dropped.
core::Subscription Collider2D::OnContactBegin(std::function<void(const Collision2D&)> handler) const {
    DRILL_COLLIDER_OR({});
    // Created on first use, so colliders nobody listens to carry no event object. Begin and end
    // share one, whichever is subscribed first.
    if (!slot->events) slot->events = std::make_shared<Physics2D::ColliderEvents>();
    return slot->events->begin.Subscribe(std::move(handler));
}

core::Subscription Collider2D::OnContactEnd(std::function<void(const Collision2D&)> handler) const {
    DRILL_COLLIDER_OR({});
    if (!slot->events) slot->events = std::make_shared<Physics2D::ColliderEvents>();
    return slot->events->end.Subscribe(std::move(handler));
}

#undef DRILL_COLLIDER_OR

}  // namespace engine
