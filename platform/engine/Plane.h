#pragma once

#include "platform/math/Vector3.h"

namespace engine {

/// Points p with Dot(normal, p) + distance >= 0 are on the plane's inner side.
struct Plane {
    Vector3 normal;
    float distance = 0.f;

    float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
};

}  // namespace engine
