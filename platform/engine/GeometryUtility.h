#pragma once

#include "platform/engine/Bounds.h"
#include "platform/engine/Plane.h"

#include <array>

namespace engine {

class Camera;
struct Matrix4x4;

/// View-volume tests: the six planes of what a camera sees, and boxes against them.
class GeometryUtility {
public:
    /// Left, right, bottom, top, near, far; their normals point into the volume.
    static std::array<Plane, 6> CalculateFrustumPlanes(const Camera& camera);
    static std::array<Plane, 6> CalculateFrustumPlanes(const Matrix4x4& viewProjection);
    /// True when the box is inside or crosses every plane (a box merely near a corner of
    /// the volume may count as inside, as usual for this test).
    static bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds);
};

}  // namespace engine
