/*
 * Runs the 2D world: it keeps bodies and colliders in slot arrays, builds their Box2D objects from
 * definitions and turns Box2D's contacts into events. A handle holds a slot index and a
 * generation, and destroying an object raises its slot's generation, so old handles stop
 * resolving. Step advances Box2D, during which contacts gather in _pending, then resets the
 * tracked forces and lets Dispatch raise the events. Fixtures carry their collider's slot index,
 * which leads from a Box2D pair back to the layers. Creating and destroying go through
 * RequireUnlocked first.
 */
#include "platform/physics2d/Physics2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_chain_shape.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/physics2d/Box2DConvert.h"
#include "platform/physics2d/ContactRecorder.h"
#include "platform/physics2d/LayerContactFilter.h"

namespace engine {

using box2d_convert::Finite;
using box2d_convert::kDegToRad;
using box2d_convert::ToB2;

namespace {

b2BodyType ToB2(BodyType2D type) {
    switch (type) {
        case BodyType2D::Static:
            return b2_staticBody;
        case BodyType2D::Kinematic:
            return b2_kinematicBody;
        case BodyType2D::Dynamic:
            return b2_dynamicBody;
    }
    return b2_dynamicBody;
}

// Rotates p about the origin, then shifts it by offset. At 90 degrees, (1,0) with offset (2,3)
// becomes (2,4).
Vector2 Place(Vector2 p, Vector2 offset, float cosA, float sinA) {
    return {offset.x + p.x * cosA - p.y * sinA, offset.y + p.x * sinA + p.y * cosA};
}

}  // namespace

Physics2D::Physics2D(Vector2 gravity)
    : _world(std::make_unique<b2World>(ToB2(gravity))), _recorder(std::make_unique<ContactRecorder>(*this)),
      _filter(std::make_unique<LayerContactFilter>(*this)) {
    // Box2D keeps plain pointers to both objects; this class owns them and must keep them alive as
    // long as they are set.
    _world->SetContactListener(_recorder.get());
    _world->SetContactFilter(_filter.get());
    _layerMasks.fill(kAllLayers);
    // Slot 0 stays unused so that a default id is always dead.
    _bodies.emplace_back();
    // Body index 0 also stands for "no body" in scenery colliders.
    _colliders.emplace_back();
}

Physics2D::~Physics2D() {
    // Box2D frees everything with the world; the listener must not record into a half-dead object.
    _world->SetContactListener(nullptr);
    // Members die in reverse order, so the filter and recorder go before the world, which would
    // otherwise be left with dangling pointers.
    _world->SetContactFilter(nullptr);
}

void Physics2D::RequireUnlocked(const char* operation) const {
    // Box2D silently ignores world edits inside its step; make such a mistake loud.
    if (_world->IsLocked()) throw std::logic_error(std::string("Physics2D::") + operation + " inside the physics step");
}

Vector2 Physics2D::Gravity() const { return box2d_convert::FromB2(_world->GetGravity()); }

void Physics2D::SetGravity(Vector2 gravity) {
    // A non-finite vector is dropped without a message and the old gravity stays.
    if (Finite(gravity)) _world->SetGravity(ToB2(gravity));
}

void Physics2D::Step(float dt) {
    // The flag stays set through Dispatch. A nested Step would swap and clear the contact list
    // that the outer Dispatch is still walking.
    if (_stepping) {
        core::Log(core::LogLevel::Warning, "physics", "Step called from a contact handler is ignored");
        return;
    }
    // The negated test also catches NaN. Returning here leaves the step count, tracked forces and
    // pending contacts as they were.
    if (!(dt > 0.f) || !std::isfinite(dt)) return;
    _stepping = true;
    _world->Step(dt, kVelocityIterations, kPositionIterations);
    ++_stepCount;
    // Box2D clears the applied forces after the step; so do we.
    for (uint32_t index : _forceBodies) {
        BodySlot& s = _bodies[index];
        s.totalForce = {};
        s.totalTorque = 0.f;
        s.forcePending = false;
    }
    _forceBodies.clear();
    Dispatch();
    _stepping = false;
}

void Physics2D::Dispatch() {
    // Swapping leaves _pending empty for contacts recorded while handlers run, such as those ended
    // by destroying a collider; they wait for the next Step.
    _dispatching.swap(_pending);
    for (std::size_t i = 0; i < _dispatching.size(); ++i) {
        const PendingContact p = _dispatching[i];
        Collider2D a(this, p.a), b(this, p.b);
        // A collider destroyed since the contact was recorded fails here even if its slot is in
        // use again, because the generation differs.
        if (!a.IsAlive() || !b.IsAlive()) continue;
        (p.begin ? _contactBegin : _contactEnd).Raise(Contact2D{a, b, p.point, p.normal, p.trigger});
        // Each side sees itself as the collider, so the normal is flipped for b to keep pointing
        // toward the other.
        const Collision2D sides[2] = {{a, b, p.point, p.normal, p.trigger}, {b, a, p.point, -p.normal, p.trigger}};
        for (const Collision2D& side : sides) {
            // A handler may have destroyed either collider; check again before each call.
            if (!side.collider.IsAlive() || !side.other.IsAlive()) break;
            // The shared pointer is copied because a handler may destroy the collider, which
            // resets the slot's events, or create one, which may move the slots.
            std::shared_ptr<ColliderEvents> events = FindCollider(side.collider.Id())->events;
            if (events) (p.begin ? events->begin : events->end).Raise(side);
        }
    }
    _dispatching.clear();
}

std::size_t Physics2D::ContactCount() const { return static_cast<std::size_t>(_world->GetContactCount()); }

float Physics2D::LastStepMilliseconds() const { return _world->GetProfile().step; }

Physics2D::BodySlot* Physics2D::FindBody(BodyId id) {
    // Index 0 is the reserved dead slot. The returned pointer holds only until _bodies grows, so
    // look it up again after creating a body.
    if (id.index == 0 || id.index >= _bodies.size()) return nullptr;
    BodySlot& s = _bodies[id.index];
    return s.alive && s.generation == id.generation ? &s : nullptr;
}

const Physics2D::BodySlot* Physics2D::FindBody(BodyId id) const { return const_cast<Physics2D*>(this)->FindBody(id); }

Physics2D::ColliderSlot* Physics2D::FindCollider(ColliderId id) {
    if (id.index == 0 || id.index >= _colliders.size()) return nullptr;
    ColliderSlot& s = _colliders[id.index];
    return s.alive && s.generation == id.generation ? &s : nullptr;
}

const Physics2D::ColliderSlot* Physics2D::FindCollider(ColliderId id) const {
    return const_cast<Physics2D*>(this)->FindCollider(id);
}

Rigidbody2D Physics2D::CreateBody(const Rigidbody2DDef& def) {
    // Checked before a slot is taken, so a throw leaves the slot lists untouched.
    if (!Finite(def.position) || !Finite(def.rotation) || !Finite(def.linearVelocity) || !Finite(def.angularVelocity) ||
        !Finite(def.linearDamping) || !Finite(def.angularDamping) || !Finite(def.gravityScale))
        throw std::invalid_argument("Physics2D::CreateBody: non-finite value in the definition");
    RequireUnlocked("CreateBody");
    uint32_t index;
    // Reuses the most recently freed slot. Its generation was raised on destruction, so handles to
    // the former body stay dead.
    if (!_freeBodies.empty()) {
        index = _freeBodies.back();
        _freeBodies.pop_back();
    } else {
        index = static_cast<uint32_t>(_bodies.size());
        _bodies.emplace_back();
    }
    b2BodyDef bd;
    bd.type = ToB2(def.type);
    bd.position = ToB2(def.position);
    bd.angle = def.rotation * kDegToRad;
    bd.linearVelocity = ToB2(def.linearVelocity);
    bd.angularVelocity = def.angularVelocity * kDegToRad;
    bd.linearDamping = def.linearDamping;
    bd.angularDamping = def.angularDamping;
    bd.gravityScale = def.gravityScale;
    bd.fixedRotation = def.fixedRotation;
    bd.bullet = def.bullet;
    bd.allowSleep = def.sleepingAllowed;
    bd.enabled = def.simulated;
    bd.userData.pointer = index;
    // Taken only after the possible emplace_back above, which may move the slots. A reused slot
    // still holds old values, hence the resets below.
    BodySlot& s = _bodies[index];
    s.body = _world->CreateBody(&bd);
    s.alive = true;
    s.userId = def.userId;
    s.userPointer = def.userPointer;
    s.totalForce = {};
    s.totalTorque = 0.f;
    s.forcePending = false;
    s.colliders.clear();
    ++_liveBodies;
    return Rigidbody2D(this, BodyId{index, s.generation});
}

void Physics2D::DestroyBody(Rigidbody2D body) {
    if (body.World() != this) return;
    BodySlot* s = FindBody(body.Id());
    if (!s) return;
    // Comes after the liveness check, so a dead handle is ignored even during a step.
    RequireUnlocked("DestroyBody");
    const uint32_t index = body.Id().index;
    // Copy: destroying colliders edits the list.
    const std::vector<uint32_t> colliders = s->colliders;
    for (uint32_t c : colliders) DestroyCollider(Collider2D(this, ColliderId{c, _colliders[c].generation}));
    s = &_bodies[index];
    _world->DestroyBody(s->body);
    s->body = nullptr;
    s->alive = false;
    // A handle with index 3 and generation 1 no longer matches once the slot is at generation 2.
    ++s->generation;
    s->colliders.clear();
    // An index left in the list could be added a second time once the slot is reused, since the
    // cleared flag would let TrackForce push it again.
    if (s->forcePending) {
        _forceBodies.erase(std::find(_forceBodies.begin(), _forceBodies.end(), index));
        s->forcePending = false;
    }
    _freeBodies.push_back(index);
    --_liveBodies;
}

Collider2D Physics2D::CreateCollider(Rigidbody2D body, const Collider2DDef& def) {
    if (std::string error = def.Validate(); !error.empty())
        throw std::invalid_argument("Physics2D::CreateCollider: " + error);
    if (body.World() != this || !FindBody(body.Id()))
        throw std::invalid_argument("Physics2D::CreateCollider: the body is dead");
    RequireUnlocked("CreateCollider");
    // A chunk of -1 marks a collider that belongs to a body rather than to scenery.
    const ColliderId id = MakeCollider(def, body.Id().index, -1);
    _bodies[body.Id().index].colliders.push_back(id.index);
    RebuildFixture(id.index);
    return Collider2D(this, id);
}

Collider2D Physics2D::CreateSceneryCollider(const Collider2DDef& def) {
    if (std::string error = def.Validate(); !error.empty())
        throw std::invalid_argument("Physics2D::CreateSceneryCollider: " + error);
    RequireUnlocked("CreateSceneryCollider");
    // The place in the chunk is taken even when the definition is disabled and gets no fixture
    // yet.
    const ColliderId id = MakeCollider(def, 0, TakeSceneryChunk());
    RebuildFixture(id.index);
    return Collider2D(this, id);
}

// Fills a slot but builds no fixture; the caller follows with RebuildFixture. The definition is
// copied and later rebuilds read that copy.
ColliderId Physics2D::MakeCollider(const Collider2DDef& def, uint32_t body, int chunk) {
    uint32_t index;
    if (!_freeColliders.empty()) {
        index = _freeColliders.back();
        _freeColliders.pop_back();
    } else {
        index = static_cast<uint32_t>(_colliders.size());
        _colliders.emplace_back();
    }
    ColliderSlot& s = _colliders[index];
    s.alive = true;
    s.def = def;
    s.fixture = nullptr;
    s.body = body;
    s.sceneryChunk = chunk;
    s.events.reset();
    ++_liveColliders;
    return ColliderId{index, s.generation};
}

void Physics2D::DestroyCollider(Collider2D collider) {
    if (collider.World() != this) return;
    ColliderSlot* s = FindCollider(collider.Id());
    if (!s) return;
    RequireUnlocked("DestroyCollider");
    const uint32_t index = collider.Id().index;
    // Box2D reports the end of touching contacts from inside this call, so it must run while the
    // slot is still alive. Dispatch later skips those contacts because the collider is dead by
    // then.
    DestroyFixture(*s);
    if (s->sceneryChunk >= 0) {
        ReleaseSceneryChunk(s->sceneryChunk);
    } else {
        auto& list = _bodies[s->body].colliders;
        list.erase(std::find(list.begin(), list.end(), index));
    }
    s->alive = false;
    ++s->generation;
    s->events.reset();
    s->def.points.clear();
    s->sceneryChunk = -1;
    s->body = 0;
    _freeColliders.push_back(index);
    --_liveColliders;
}

int Physics2D::TakeSceneryChunk() {
    // _sceneryWithRoom lists the chunks holding fewer than kSceneryFixturesPerBody colliders. With
    // the limit at 128, the 129th scenery collider in a row opens a second static body.
    if (_sceneryWithRoom.empty()) {
        b2BodyDef bd;
        bd.type = b2_staticBody;
        _scenery.push_back(SceneryChunk{_world->CreateBody(&bd), 0});
        _sceneryWithRoom.push_back(static_cast<int>(_scenery.size()) - 1);
    }
    const int chunk = _sceneryWithRoom.back();
    // The chunk just filled is the last in the list, so pop_back removes the right one.
    if (++_scenery[chunk].count == kSceneryFixturesPerBody) _sceneryWithRoom.pop_back();
    return chunk;
}

void Physics2D::ReleaseSceneryChunk(int chunk) {
    // Compares the count before the decrement: going from 128 to 127 lists the chunk again, while
    // from 127 to 126 it is listed already and must not appear twice.
    if (_scenery[chunk].count-- == kSceneryFixturesPerBody) _sceneryWithRoom.push_back(chunk);
}

b2Body* Physics2D::OwnerOf(const ColliderSlot& slot) const {
    return slot.sceneryChunk >= 0 ? _scenery[slot.sceneryChunk].body : _bodies[slot.body].body;
}

void Physics2D::DestroyFixture(ColliderSlot& slot) {
    if (!slot.fixture) return;
    // Empties the slot's pointer before the fixture is freed, so the slot never refers to a dead
    // one.
    b2Fixture* fixture = std::exchange(slot.fixture, nullptr);
    fixture->GetBody()->DestroyFixture(fixture);
}

void Physics2D::RebuildFixture(uint32_t index) {
    RequireUnlocked("changing a collider");
    ColliderSlot& s = _colliders[index];
    DestroyFixture(s);
    // A disabled collider keeps its slot and definition but has no fixture, so code that uses the
    // pointer must expect null.
    if (!s.def.enabled) return;
    const Collider2DDef& d = s.def;
    const float a = d.angle * kDegToRad;
    const float c = std::cos(a), sn = std::sin(a);
    std::vector<b2Vec2> pts;
    pts.reserve(d.points.size());
    // Box2D fixtures have no transform of their own, so offset and angle are worked into the
    // points.
    for (Vector2 p : d.points) pts.push_back(ToB2(Place(p, d.offset, c, sn)));

    // Locals are enough here: CreateFixture clones the shape it is given.
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2ChainShape chain;
    b2EdgeShape edge;
    b2FixtureDef fd;
    switch (d.shape) {
        case ColliderShape2D::Circle:
            circle.m_radius = d.radius;
            circle.m_p = ToB2(d.offset);
            fd.shape = &circle;
            break;
        case ColliderShape2D::Box:
            // SetAsBox takes half extents, so a size of 2 by 1 passes 1 and 0.5.
            polygon.SetAsBox(d.size.x * 0.5f, d.size.y * 0.5f, ToB2(d.offset), a);
            fd.shape = &polygon;
            break;
        case ColliderShape2D::Polygon:
            polygon.Set(pts.data(), static_cast<int32>(pts.size()));
            fd.shape = &polygon;
            break;
        case ColliderShape2D::Chain:
            if (d.loop) {
                chain.CreateLoop(pts.data(), static_cast<int32>(pts.size()));
            } else {
                // Ghost vertices continue the end segments straight on.
                const b2Vec2 prev = pts[0] + (pts[0] - pts[1]);
                const std::size_t n = pts.size();
                // For (0,0), (1,0), (3,0) prev is (-1,0) and next is (5,0). Validate guarantees
                // the two points this needs.
                const b2Vec2 next = pts[n - 1] + (pts[n - 1] - pts[n - 2]);
                chain.CreateChain(pts.data(), static_cast<int32>(n), prev, next);
            }
            fd.shape = &chain;
            break;
        case ColliderShape2D::Edge:
            edge.SetTwoSided(pts[0], pts[1]);
            fd.shape = &edge;
            break;
    }
    fd.friction = d.friction;
    fd.restitution = d.restitution;
    fd.density = d.density;
    fd.isSensor = d.isTrigger;
    // LayersCollide and IsReportOnly index _colliders with this value, so each fixture must carry
    // it.
    fd.userData.pointer = index;
    s.fixture = OwnerOf(s)->CreateFixture(&fd);
}

void Physics2D::ApplyFilter(ColliderSlot& slot) {
    // Makes Box2D test the fixture's pairs again at the next step. Without a fixture there is
    // nothing to do, as one built later meets the current masks.
    if (slot.fixture) slot.fixture->Refilter();
}

bool Physics2D::LayersCollide(b2Fixture* a, b2Fixture* b) const {
    const int layerA = _colliders[a->GetUserData().pointer].def.layer;
    const int layerB = _colliders[b->GetUserData().pointer].def.layer;
    // One direction is enough because SetLayerCollision keeps the masks symmetric. If layer 2 has
    // mask 0xFFFFFFF7, shifting by 3 leaves a low bit of 0, so layers 2 and 3 do not collide.
    return (_layerMasks[layerA] >> layerB) & 1u;
}

bool Physics2D::IsReportOnly(b2Fixture* fixture) const {
    return _colliders[fixture->GetUserData().pointer].def.reportOnly;
}

void Physics2D::TrackForce(uint32_t bodyIndex) {
    BodySlot& s = _bodies[bodyIndex];
    // The flag keeps each body in the list once, however many forces it receives before the step.
    if (!s.forcePending) {
        s.forcePending = true;
        _forceBodies.push_back(bodyIndex);
    }
}

void Physics2D::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (layerA < 0 || layerA >= kPhysicsLayerCount || layerB < 0 || layerB >= kPhysicsLayerCount)
        throw std::invalid_argument("Physics2D::SetLayerCollision: layer outside 0..31");
    // Each layer gets the other's bit: separating 2 and 3 clears bit 3 in mask 2 and bit 2 in mask
    // 3. The unsigned 1 keeps layer 31 valid.
    const uint32_t bitA = 1u << layerA, bitB = 1u << layerB;
    if (collide) {
        _layerMasks[layerA] |= bitB;
        _layerMasks[layerB] |= bitA;
    } else {
        _layerMasks[layerA] &= ~bitB;
        _layerMasks[layerB] &= ~bitA;
    }
    // Existing contacts were filtered under the old masks, so colliders on either layer must be
    // filtered again.
    for (ColliderSlot& s : _colliders)
        if (s.alive && (s.def.layer == layerA || s.def.layer == layerB)) ApplyFilter(s);
}

bool Physics2D::LayerCollision(int layerA, int layerB) const {
    // Unlike the setter, a bad layer does not throw here; it collides with nothing.
    if (layerA < 0 || layerA >= kPhysicsLayerCount || layerB < 0 || layerB >= kPhysicsLayerCount) return false;
    return (_layerMasks[layerA] >> layerB) & 1u;
}

uint32_t Physics2D::LayerCollisionMask(int layer) const {
    return layer >= 0 && layer < kPhysicsLayerCount ? _layerMasks[layer] : 0u;
}

}  // namespace engine
