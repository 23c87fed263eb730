#pragma once

#include "platform/math/Vector2.h"
#include "platform/physics2d/Collider2D.h"

namespace engine {

/// One buffered contact as the world reports it after a step.
struct Contact2D {
    Collider2D a;
    Collider2D b;
    /// First world contact point; for triggers (and ended contacts) the point midway
    /// between the shapes' closest points, which lies inside the overlap when they overlap.
    Vector2 point;
    /// From a to b; zero for triggers and for ended contacts (they have no manifold).
    Vector2 normal;
    bool isTrigger = false;
};

/// A contact seen from one collider: `collider` is the subscriber's, `other` the one it touched.
struct Collision2D {
    Collider2D collider;
    Collider2D other;
    Vector2 point;
    /// Points from `collider` toward `other`.
    Vector2 normal;
    bool isTrigger = false;
};

}  // namespace engine
