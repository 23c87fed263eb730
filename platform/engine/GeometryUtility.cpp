/*
 * Derives the six planes around a camera's view from its combined projection and view matrix, and
 * tests axis-aligned boxes against them. The test relies on the normals pointing inward, so a
 * negative distance means outside.
 */
#include "platform/engine/GeometryUtility.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Matrix4x4.h"

#include <cmath>

namespace engine {

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Camera& camera) {
    return CalculateFrustumPlanes(camera.ProjectionMatrix() * camera.WorldToCameraMatrix());
}

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Matrix4x4& m) {
    // Clip space is -w <= x, y, z <= w: each bound is a sum or difference of two rows.
    auto row = [&m](int r) { return std::array<float, 4>{m.At(r, 0), m.At(r, 1), m.At(r, 2), m.At(r, 3)}; };
    const auto w = row(3);
    std::array<Plane, 6> planes;
    for (int i = 0; i < 6; ++i) {
        // i / 2 picks the x, y or z row and the parity picks the sign: i = 3 takes row 1 with
        // minus, which is w - y >= 0, the top plane.
        const auto r = row(i / 2);
        const float sign = i % 2 == 0 ? 1.f : -1.f;
        Vector3 n{w[0] + sign * r[0], w[1] + sign * r[1], w[2] + sign * r[2]};
        float d = w[3] + sign * r[3];
        const float length = n.Magnitude();
        // Dividing normal and d alike keeps the plane and makes distances true lengths; a zero
        // normal is left alone to avoid a division by zero.
        if (length > 0.f) {
            n = n / length;
            d /= length;
        }
        planes[static_cast<size_t>(i)] = {n, d};
    }
    return planes;
}

bool GeometryUtility::TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& b) {
    for (const Plane& p : planes) {
        // How far the box extends along the normal: extents (1, 2, 3) against normal (0, -1, 0)
        // reach 2, so the box is rejected only when its center is more than 2 outside.
        const float reach = std::fabs(p.normal.x) * b.extents.x + std::fabs(p.normal.y) * b.extents.y +
                            std::fabs(p.normal.z) * b.extents.z;
        if (p.GetDistanceToPoint(b.center) + reach < 0.f) return false;
    }
    return true;
}

}  // namespace engine
