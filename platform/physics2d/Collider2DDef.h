#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/physics2d/PhysicsTypes.h"

namespace engine {

/// Shape and material of a collider. Offset and angle (degrees) place the shape in its
/// body's frame; for scenery colliders they are the world pose.
struct Collider2DDef {
    ColliderShape2D shape = ColliderShape2D::Box;
    Vector2 size{1.f, 1.f};       // box: full width and height
    float radius = 0.5f;          // circle
    std::vector<Vector2> points;  // polygon (3..8, convex), chain (2+), edge (2)
    bool loop = false;            // chain closes on itself
    Vector2 offset;
    float angle = 0.f;

    int role = 0;
    int layer = 0;
    bool isTrigger = false;
    /// A solid shape whose contacts are reported, with their points, but never solved:
    /// it pushes nothing and nothing pushes it. Unlike a trigger it has a manifold.
    bool reportOnly = false;
    float friction = 0.4f;
    float restitution = 0.f;
    float density = 1.f;
    bool enabled = true;
    uint64_t userId = 0;
    void* userPointer = nullptr;

    static Collider2DDef Circle(float radius, Vector2 offset = {});
    static Collider2DDef Box(Vector2 size, Vector2 offset = {}, float angle = 0.f);
    static Collider2DDef Polygon(std::vector<Vector2> points);
    static Collider2DDef Chain(std::vector<Vector2> points, bool loop = false);
    static Collider2DDef Edge(Vector2 a, Vector2 b);

    /// Empty when the definition can be built, else why not.
    std::string Validate() const;
};

}  // namespace engine
