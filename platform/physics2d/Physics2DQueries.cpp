/*
 * Answers ray, point, circle and box queries against the Box2D world and returns the results as
 * collider handles. Each public query rejects unusable input first, then hands a callback object
 * to the broad phase, which reports candidates by bounding box. The callback filters them through
 * PassesQuery and, for points and shapes, tests the exact geometry. Its return value tells Box2D
 * whether to go on or how far to clip the ray. HandleOf turns the surviving fixtures into
 * generation-checked handles.
 */
#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "platform/physics2d/Box2DConvert.h"
#include "platform/physics2d/Physics2D.h"

namespace engine {

using box2d_convert::Finite;
using box2d_convert::FromB2;
using box2d_convert::kDegToRad;
using box2d_convert::ToB2;

namespace {

// Broad-phase candidates tested exactly against a query shape. Chains have one proxy per
// segment, so they are reported once per segment: test all children at the first report.
class ShapeOverlapQuery final : public b2QueryCallback {
public:
    template <class Accept>
    ShapeOverlapQuery(const b2Shape& shape, const b2Transform& xf, Accept accept)
        : _shape(shape), _xf(xf), _accept(std::move(accept)) {}

    bool ReportFixture(b2Fixture* fixture) override {
        const int children = fixture->GetShape()->GetChildCount();
        if (children > 1) {
            if (std::find(_seenChains.begin(), _seenChains.end(), fixture) != _seenChains.end()) return true;
            _seenChains.push_back(fixture);
        }
        const b2Transform& fxf = fixture->GetBody()->GetTransform();
        for (int child = 0; child < children; ++child) {
            if (b2TestOverlap(fixture->GetShape(), child, &_shape, 0, fxf, _xf)) return _accept(fixture);
        }
        return true;
    }

private:
    const b2Shape& _shape;
    b2Transform _xf;
    std::function<bool(b2Fixture*)> _accept;
    std::vector<b2Fixture*> _seenChains;
};

class PointQuery final : public b2QueryCallback {
public:
    PointQuery(b2Vec2 point, std::function<bool(b2Fixture*)> pass) : _point(point), _pass(std::move(pass)) {}
    bool ReportFixture(b2Fixture* fixture) override {
        // The cheap filter runs before the geometry. Box2D's TestPoint is false for chains and
        // edges, which have no inside, so a point query never finds them.
        if (!_pass(fixture) || !fixture->TestPoint(_point)) return true;
        found = fixture;
        return false;
    }
    b2Fixture* found = nullptr;

private:
    b2Vec2 _point;
    std::function<bool(b2Fixture*)> _pass;
};

class RayQuery final : public b2RayCastCallback {
public:
    RayQuery(bool all, std::function<bool(b2Fixture*)> pass) : _all(all), _pass(std::move(pass)) {}
    // Box2D takes the result as an instruction: -1 ignores the fixture, 1 leaves the ray at full
    // length, and a fraction shortens the ray to that point.
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        if (!_pass(fixture)) return -1.f;
        auto it = std::find_if(hits.begin(), hits.end(), [&](const Hit& h) { return h.fixture == fixture; });
        if (it == hits.end()) {
            hits.push_back({fixture, point, normal, fraction});
        } else if (fraction < it->fraction) {
            *it = {fixture, point, normal, fraction};
        }
        if (_all) return 1.f;
        // Closest only: keep the single best and clip the ray to it.
        if (hits.size() > 1) {
            // With a kept hit at 0.6 and a new one at 0.25, the list shrinks to the 0.25 hit and
            // 0.25 is returned, so Box2D stops looking beyond it.
            auto best = std::min_element(hits.begin(), hits.end(),
                                         [](const Hit& a, const Hit& b) { return a.fraction < b.fraction; });
            Hit keep = *best;
            hits.assign(1, keep);
        }
        return hits.front().fraction;
    }
    struct Hit {
        b2Fixture* fixture;
        b2Vec2 point, normal;
        float fraction;
    };
    std::vector<Hit> hits;

private:
    bool _all;
    std::function<bool(b2Fixture*)> _pass;
};

b2AABB Box(b2Vec2 lower, b2Vec2 upper) {
    b2AABB box;
    box.lowerBound = lower;
    box.upperBound = upper;
    return box;
}

}  // namespace

Collider2D Physics2D::HandleOf(b2Fixture* fixture) const {
    // The fixture's user data holds the index of its slot in _colliders, not an address. Adding
    // the slot's current generation ties the handle to the collider that is there now.
    const uint32_t index = static_cast<uint32_t>(fixture->GetUserData().pointer);
    return Collider2D(const_cast<Physics2D*>(this), ColliderId{index, _colliders[index].generation});
}

bool Physics2D::PassesQuery(b2Fixture* fixture, uint32_t layerMask) const {
    const ColliderSlot& s = _colliders[fixture->GetUserData().pointer];
    // Mask 0b101 lets layers 0 and 2 through. The layer has to stay within 0..31, as a larger
    // shift of a 32-bit value is undefined.
    if (!((layerMask >> s.def.layer) & 1u)) return false;
    if (s.def.isTrigger && !_queriesHitTriggers) return false;
    // A body that is not simulated keeps no proxies, but be explicit.
    return fixture->GetBody()->IsEnabled();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                uint32_t layerMask) const {
    std::vector<RaycastHit2D> out;
    const Vector2 dir = direction.Normalized();
    // The form !(distance > 0) refuses NaN as well as zero and negative lengths. An infinite
    // distance passes and is cut to kMaxRayDistance below.
    if (!Finite(origin) || !Finite(direction) || !(distance > 0.f) || dir.SqrMagnitude() == 0.f) return out;
    distance = std::min(distance, kMaxRayDistance);
    RayQuery query(true, [&](b2Fixture* f) { return PassesQuery(f, layerMask); });
    _world->RayCast(&query, ToB2(origin), ToB2(origin + dir * distance));
    // Box2D reports hits in tree order, not along the ray. The sort puts the nearest first and
    // keeps the report order for equal fractions.
    std::stable_sort(query.hits.begin(), query.hits.end(),
                     [](const RayQuery::Hit& a, const RayQuery::Hit& b) { return a.fraction < b.fraction; });
    out.reserve(query.hits.size());
    for (const auto& h : query.hits)
        out.push_back({HandleOf(h.fixture), FromB2(h.point), FromB2(h.normal), h.fraction * distance, h.fraction});
    return out;
}

// Uses the closest-only mode, so at most one hit is left. The distance is a share of the capped
// length: 0.25 on a ray of 10 gives 2.5.
std::optional<RaycastHit2D> Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance,
                                               uint32_t layerMask) const {
    const Vector2 dir = direction.Normalized();
    if (!Finite(origin) || !Finite(direction) || !(distance > 0.f) || dir.SqrMagnitude() == 0.f) return std::nullopt;
    distance = std::min(distance, kMaxRayDistance);
    RayQuery query(false, [&](b2Fixture* f) { return PassesQuery(f, layerMask); });
    _world->RayCast(&query, ToB2(origin), ToB2(origin + dir * distance));
    if (query.hits.empty()) return std::nullopt;
    const auto& h = query.hits.front();
    return RaycastHit2D{HandleOf(h.fixture), FromB2(h.point), FromB2(h.normal), h.fraction * distance, h.fraction};
}

int Physics2D::OverlapCircleNonAlloc(Vector2 center, float radius, std::span<Collider2D> results,
                                     uint32_t layerMask) const {
    // An empty span must leave here, because the callback stores a result before it compares the
    // count with the size.
    if (results.empty() || !Finite(center) || !Finite(radius) || radius < 0.f) return 0;
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform xf;
    xf.Set(ToB2(center), 0.f);
    std::size_t count = 0;
    ShapeOverlapQuery query(circle, xf, [&](b2Fixture* f) {
        if (!PassesQuery(f, layerMask)) return true;
        results[count++] = HandleOf(f);
        // With room for two, the second stored hit makes this false and ends the query. Which
        // colliders fit depends on broad-phase order, not on distance.
        return count < results.size();
    });
    const b2Vec2 r(radius, radius);
    _world->QueryAABB(&query, Box(ToB2(center) - r, ToB2(center) + r));
    return static_cast<int>(count);
}

std::vector<Collider2D> Physics2D::OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask) const {
    std::vector<Collider2D> out;
    if (!Finite(center) || !Finite(radius) || radius < 0.f) return out;
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform xf;
    xf.Set(ToB2(center), 0.f);
    ShapeOverlapQuery query(circle, xf, [&](b2Fixture* f) {
        if (PassesQuery(f, layerMask)) out.push_back(HandleOf(f));
        return true;
    });
    const b2Vec2 r(radius, radius);
    // The box only gathers candidates: a tiny collider at (0.9, 0.9) lies inside the box of a unit
    // circle at the origin, but is about 1.27 away and fails the exact test.
    _world->QueryAABB(&query, Box(ToB2(center) - r, ToB2(center) + r));
    return out;
}

Collider2D Physics2D::OverlapPoint(Vector2 point, uint32_t layerMask) const {
    if (!Finite(point)) return {};
    PointQuery query(ToB2(point), [&](b2Fixture* f) { return PassesQuery(f, layerMask); });
    const b2Vec2 eps(b2_epsilon, b2_epsilon);
    // A tiny box is enough, since TestPoint decides. Where colliders overlap, the first one
    // reported wins.
    _world->QueryAABB(&query, Box(ToB2(point) - eps, ToB2(point) + eps));
    return query.found ? HandleOf(query.found) : Collider2D{};
}

std::vector<Collider2D> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle, uint32_t layerMask) const {
    std::vector<Collider2D> out;
    if (!Finite(center) || !Finite(size) || !Finite(angle) || !(size.x > 0.f) || !(size.y > 0.f)) return out;
    b2PolygonShape box;
    box.SetAsBox(size.x * 0.5f, size.y * 0.5f);
    b2Transform xf;
    xf.Set(ToB2(center), angle * kDegToRad);
    b2AABB aabb;
    // The search bounds have to enclose the turned box: a 2 by 2 box at 45 degrees reaches about
    // 1.41 from its centre, not 1.
    box.ComputeAABB(&aabb, xf, 0);
    ShapeOverlapQuery query(box, xf, [&](b2Fixture* f) {
        if (PassesQuery(f, layerMask)) out.push_back(HandleOf(f));
        return true;
    });
    _world->QueryAABB(&query, aabb);
    return out;
}

}  // namespace engine
