#pragma once

#include "platform/engine/Ray.h"
#include "platform/engine/RaycastHit.h"

namespace engine {

/// 3D hit tests against box colliders.
class Physics {
public:
    static constexpr int AllLayers = -1;

    /// The nearest enabled, active box collider on a layer of `layerMask` that the ray
    /// enters within `maxDistance`; a ray starting inside a box hits it at distance 0.
    /// Boxes follow their object's position, rotation and scale.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask = AllLayers);
};

}  // namespace engine
