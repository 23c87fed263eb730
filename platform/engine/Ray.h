#pragma once

#include "platform/math/Vector3.h"

namespace engine {

/// A half line from `origin` along `direction` (unit length when made by a camera).
struct Ray {
    Vector3 origin;
    Vector3 direction{0.f, 0.f, 1.f};

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
