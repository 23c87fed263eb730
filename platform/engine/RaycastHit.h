#pragma once

#include "platform/math/Vector3.h"

namespace engine {

class BoxCollider;

/// Where a 3D ray cast met a collider first.
struct RaycastHit {
    BoxCollider* collider = nullptr;
    Vector3 point;
    float distance = 0.f;
};

}  // namespace engine
