/*
 * Builds collider definitions and checks them before any Box2D shape is made from them. The
 * factories set the shape with its own fields, leave the rest at their defaults and check nothing.
 * Validate does the checking: first the values common to all shapes, then those of the chosen
 * shape, returning the first problem as text. Physics2D calls it before it creates a collider and
 * throws with that text.
 */
#include "platform/physics2d/Collider2DDef.h"

#include <box2d/b2_common.h>
#include <box2d/b2_settings.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Twice the signed area of triangle o, a, b: positive for a left turn, zero when collinear. With
// (0,0), (1,0), (0,1) it gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Area of the convex hull after welding near points the way Box2D does, so a shape that
// Box2D would reject (it asserts) is refused here with a message instead.
float HullArea(std::vector<Vector2> pts) {
    const float weld = 0.5f * b2_linearSlop;
    std::vector<Vector2> unique;
    for (Vector2 p : pts) {
        bool near =
            std::any_of(unique.begin(), unique.end(), [&](Vector2 q) { return (p - q).SqrMagnitude() < weld * weld; });
        if (!near) unique.push_back(p);
    }
    // Also keeps size() - 1 below from wrapping around on an empty list.
    if (unique.size() < 3) return 0.f;
    // The hull is built in one sweep each way, which needs the points ordered by x, then y.
    std::sort(unique.begin(), unique.end(),
              [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vector2> hull(unique.size() * 2);
    std::size_t k = 0;
    for (std::size_t i = 0; i < unique.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], unique[i]) <= 0.f) --k;
        hull[k++] = unique[i];
    }
    // Walks back for the upper hull, skipping the last point, which is already in. The floor t
    // stops the popping from eating into the finished lower hull.
    for (std::size_t i = unique.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(hull[k - 2], hull[k - 1], unique[i - 1]) <= 0.f) --k;
        hull[k++] = unique[i - 1];
    }
    if (k < 4) return 0.f;  // the last point repeats the first
    float area = 0.f;
    // Sums a fan of triangles around hull[0]. A unit square has k = 5, so i takes 1 and 2, the sum
    // is 2 and the area 1.
    for (std::size_t i = 1; i + 1 < k - 1; ++i) area += Cross(hull[0], hull[i], hull[i + 1]);
    return 0.5f * area;
}

}  // namespace

Collider2DDef Collider2DDef::Circle(float radius, Vector2 offset) {
    Collider2DDef d;
    d.shape = ColliderShape2D::Circle;
    d.radius = radius;
    d.offset = offset;
    return d;
}

Collider2DDef Collider2DDef::Box(Vector2 size, Vector2 offset, float angle) {
    Collider2DDef d;
    d.shape = ColliderShape2D::Box;
    d.size = size;
    d.offset = offset;
    d.angle = angle;
    return d;
}

Collider2DDef Collider2DDef::Polygon(std::vector<Vector2> points) {
    Collider2DDef d;
    d.shape = ColliderShape2D::Polygon;
    d.points = std::move(points);
    return d;
}

Collider2DDef Collider2DDef::Chain(std::vector<Vector2> points, bool loop) {
    Collider2DDef d;
    d.shape = ColliderShape2D::Chain;
    d.points = std::move(points);
    d.loop = loop;
    return d;
}

Collider2DDef Collider2DDef::Edge(Vector2 a, Vector2 b) {
    Collider2DDef d;
    d.shape = ColliderShape2D::Edge;
    d.points = {a, b};
    return d;
}

std::string Collider2DDef::Validate() const {
    // Physics2D uses the layer unchecked as an array index and a shift count, so the range must
    // hold from here on.
    if (layer < 0 || layer >= kPhysicsLayerCount) return "layer " + std::to_string(layer) + " is outside 0..31";
    if (!offset.IsFinite() || !std::isfinite(angle)) return "offset or angle is not finite";
    // The negated comparisons are true for NaN as well, which a plain "less than zero" would let
    // through.
    if (!(friction >= 0.f) || !(restitution >= 0.f) || !(density >= 0.f) || !std::isfinite(friction) ||
        !std::isfinite(restitution) || !std::isfinite(density))
        return "friction, restitution and density must be finite and not negative";
    for (Vector2 p : points)
        if (!p.IsFinite()) return "a point is not finite";
    switch (shape) {
        case ColliderShape2D::Circle:
            if (!(radius > 0.f) || !std::isfinite(radius)) return "circle radius must be positive";
            break;
        case ColliderShape2D::Box:
            if (!(size.x > b2_linearSlop) || !(size.y > b2_linearSlop) || !size.IsFinite())
                return "box size must be larger than " + std::to_string(b2_linearSlop);
            break;
        case ColliderShape2D::Polygon:
            if (points.size() < 3 || points.size() > static_cast<std::size_t>(b2_maxPolygonVertices))
                return "polygon needs 3 to " + std::to_string(b2_maxPolygonVertices) + " points";
            // Written so that a NaN area, possible with huge coordinates, is refused too.
            if (!(HullArea(points) > 1e-6f)) return "polygon is degenerate";
            break;
        case ColliderShape2D::Chain:
            if (points.size() < (loop ? 3u : 2u)) return loop ? "chain loop needs 3 points" : "chain needs 2 points";
            for (std::size_t i = 0; i < points.size(); ++i) {
                std::size_t j = i + 1;
                // Only a loop pairs its last point with the first. Four points give 0-1, 1-2, 2-3
                // and, for a loop, 3-0, so a loop must not repeat its first point at the end.
                if (j == points.size()) {
                    if (!loop) break;
                    j = 0;
                }
                if ((points[j] - points[i]).SqrMagnitude() <= b2_linearSlop * b2_linearSlop)
                    return "chain points " + std::to_string(i) + " and " + std::to_string(j) + " are too close";
            }
            break;
        case ColliderShape2D::Edge:
            if (points.size() != 2) return "edge needs 2 points";
            if ((points[1] - points[0]).SqrMagnitude() <= b2_linearSlop * b2_linearSlop) return "edge is too short";
            break;
    }
    return {};
}

}  // namespace engine
