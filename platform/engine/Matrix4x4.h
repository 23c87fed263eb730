/*
 * Provides 4x4 transform and projection maths: matrices are built from position, rotation and
 * scale or as a camera projection, combined by multiplication, inverted, and applied to points or
 * directions. Vectors are columns on the right, so in a product the right-hand matrix acts first.
 * A default matrix is the identity, and the builders depend on that, writing only some of the
 * cells.
 */
#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <array>
#include <cmath>

namespace engine {

/// Column-major 4x4 matrix (m[column * 4 + row]), as GL wants it.
struct Matrix4x4 {
    // TRS and Ortho leave the bottom row 0, 0, 0, 1 as set here; without that 1, w would be 0 for
    // every point.
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4x4 Identity() { return {}; }
    // Row 0, column 3 is m[12], so a translation sits in m[12] to m[14].
    float& At(int row, int col) { return m[col * 4 + row]; }
    float At(int row, int col) const { return m[col * 4 + row]; }

    Matrix4x4 operator*(const Matrix4x4& o) const {
        Matrix4x4 r;
        for (int c = 0; c < 4; ++c)
            for (int rr = 0; rr < 4; ++rr) {
                float s = 0.f;
                for (int k = 0; k < 4; ++k) s += At(rr, k) * o.At(k, c);
                r.At(rr, c) = s;
            }
        return r;
    }
    // Takes the point as (x, y, z, 1), so translation counts.
    Vector3 MultiplyPoint(Vector3 p) const {
        float x = At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3);
        float y = At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3);
        float z = At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3);
        float w = At(3, 0) * p.x + At(3, 1) * p.y + At(3, 2) * p.z + At(3, 3);
        // Needed after a perspective matrix: (2, 4, 6) with w = 2 becomes (1, 2, 3). With w = 0
        // the undivided values come back, which avoids a division by zero.
        if (w != 0.f && w != 1.f) return {x / w, y / w, z / w};
        return {x, y, z};
    }
    // Uses the upper-left 3x3 only, so translation does not affect a direction; scale still
    // changes its length.
    Vector3 MultiplyVector(Vector3 v) const {
        return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z, At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z,
                At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z};
    }

    // The first three columns are the axes after scaling and rotation, the fourth is the
    // translation. A point is thus scaled first, rotated second and moved last.
    static Matrix4x4 TRS(Vector3 t, Quaternion q, Vector3 s) {
        Matrix4x4 r;
        Vector3 cx, cy, cz;
        // The comparison is exact, so a rotation that is off by a rounding error takes the general
        // path.
        if (q.x == 0.f && q.y == 0.f && q.z == 0.f && q.w == 1.f) {
            // Unrotated, as most objects are: what the rotation below gives for it, adding
            // zero as it does, so a negative zero comes out positive there as well.
            cx = {s.x + 0.f, 0.f, 0.f};
            cy = {0.f, s.y + 0.f, 0.f};
            cz = {0.f, 0.f, s.z + 0.f};
        } else {
            cx = q * Vector3{s.x, 0, 0};
            cy = q * Vector3{0, s.y, 0};
            cz = q * Vector3{0, 0, s.z};
        }
        r.At(0, 0) = cx.x;
        r.At(1, 0) = cx.y;
        r.At(2, 0) = cx.z;
        r.At(0, 1) = cy.x;
        r.At(1, 1) = cy.y;
        r.At(2, 1) = cy.z;
        r.At(0, 2) = cz.x;
        r.At(1, 2) = cz.y;
        r.At(2, 2) = cz.z;
        r.At(0, 3) = t.x;
        r.At(1, 3) = t.y;
        r.At(2, 3) = t.z;
        return r;
    }
    static Matrix4x4 Scale(Vector3 s) { return TRS({}, {}, s); }
    // Maps the box onto -1..1 on each axis: with l = 0 and r = 800, x = 200 gives 200 * 2 / 800 -
    // 1 = -0.5. Opposite planes must differ, since each difference is a divisor.
    static Matrix4x4 Ortho(float l, float r, float b, float t, float n, float f) {
        Matrix4x4 o;
        o.At(0, 0) = 2.f / (r - l);
        o.At(1, 1) = 2.f / (t - b);
        // Negative because the view looks down -z: z = -n lands on -1 and z = -f on 1.
        o.At(2, 2) = -2.f / (f - n);
        o.At(0, 3) = -(r + l) / (r - l);
        o.At(1, 3) = -(t + b) / (t - b);
        o.At(2, 3) = -(f + n) / (f - n);
        return o;
    }
    /// Vertical field of view in degrees.
    static Matrix4x4 Perspective(float fovDeg, float aspect, float n, float f) {
        Matrix4x4 p;
        // Cotangent of half the angle: 90 degrees gives 1, and a narrower view gives more, which
        // enlarges the picture.
        float c = 1.f / std::tan(fovDeg * 0.5f * 3.14159265f / 180.f);
        p.At(0, 0) = c / aspect;
        p.At(1, 1) = c;
        // With n = 1 and f = 3 the two depth cells are -2 and -3, so z = -1 gives -1 / 1 = -1 and
        // z = -3 gives 3 / 3 = 1.
        p.At(2, 2) = -(f + n) / (f - n);
        p.At(2, 3) = -2.f * f * n / (f - n);
        // Puts -z into w, so the later division shrinks things with distance.
        p.At(3, 2) = -1.f;
        // Clears the identity's 1, which would otherwise be added to w.
        p.At(3, 3) = 0.f;
        return p;
    }
    /// General inverse; identity for a singular matrix.
    Matrix4x4 Inverse() const;
};

// Inverts by cofactors: each inv cell is a signed 3x3 determinant, already transposed into place,
// and is then divided by the determinant of the whole matrix. Nothing assumes a plain bottom row,
// so projections can be inverted too.
inline Matrix4x4 Matrix4x4::Inverse() const {
    const auto& a = m;
    std::array<float, 16> inv{};
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
              a[8] * a[2] * a[5];
    // The first row of inv times the first column of the matrix is the determinant, so the
    // cofactors above are reused.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // Tiny scales count as singular too: a uniform scale of 1e-7 has determinant 1e-21 and yields
    // the identity.
    if (std::fabs(det) < 1e-20f) return {};
    Matrix4x4 r;
    for (int i = 0; i < 16; ++i) r.m[i] = inv[i] / det;
    return r;
}

}  // namespace engine
