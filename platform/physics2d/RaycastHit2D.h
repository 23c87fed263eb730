#pragma once

#include "platform/math/Vector2.h"
#include "platform/physics2d/Collider2D.h"

namespace engine {

struct RaycastHit2D {
    Collider2D collider;
    Vector2 point;
    Vector2 normal;
    float distance = 0.f;
    /// Share of the ray's length at the hit, 0..1.
    float fraction = 0.f;
};

}  // namespace engine
