/*
 * Builds, combines and applies rotations stored as quaternions. The factories turn angles or
 * directions into a quaternion, the two operator* overloads chain rotations and turn vectors, and
 * EulerAngles goes back to degrees. Rotating a vector and Slerp assume unit length and do not
 * check it, so values filled in by hand should go through Normalized first. Degenerate directions
 * and zero quaternions mostly fall back to identity instead of dividing by zero.
 */
#pragma once

#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"

#include <cmath>

namespace engine {

/// Unit quaternion; angles follow the engine convention (degrees, Z then X then Y).
struct Quaternion {
    float x = 0.f, y = 0.f, z = 0.f, w = 1.f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {}; }

    // The half angle is used because applying a quaternion to a vector multiplies by it twice. The
    // axis may have any length, but a zero axis leaves only the cosine in w, which is not a unit
    // quaternion unless the angle is a multiple of 360.
    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        Vector3 n = axis.Normalized();
        float h = degrees * Mathf::Deg2Rad * 0.5f;
        float s = std::sin(h);
        return {n.x * s, n.y * s, n.z * s, std::cos(h)};
    }
    static Quaternion Euler(float xDeg, float yDeg, float zDeg) {
        // The rightmost factor acts first, so Z is applied, then X, then Y. EulerAngles undoes
        // exactly this order, so the two must change together.
        return AngleAxis(yDeg, Vector3::Up()) * AngleAxis(xDeg, Vector3::Right()) * AngleAxis(zDeg, Vector3::Forward());
    }
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }

    /// The shortest turn that takes `from` onto `to`; identity when either is zero.
    static Quaternion FromToRotation(Vector3 from, Vector3 to) {
        const Vector3 a = from.Normalized(), b = to.Normalized();
        // Normalized returns zero for a tiny vector, so this test catches it after normalizing.
        if (a.SqrMagnitude() < 1e-12f || b.SqrMagnitude() < 1e-12f) return {};
        const float d = Vector3::Dot(a, b);
        // Here 1 + d and the cross product both approach zero, so the general formula below would
        // have no usable axis.
        if (d < -1.f + 1e-6f) {
            // Opposite: half a turn about any axis square to `from`.
            Vector3 axis = Vector3::Cross(Vector3::Right(), a);
            // `from` lies along the X axis, so crossing with Right gave nothing; Up is then square
            // to it.
            if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), a);
            return AngleAxis(180.f, axis);
        }
        const Vector3 c = Vector3::Cross(a, b);
        // The cross product has length sin and w is 1 + cos, which is the half-angle quaternion up
        // to scale, so no trigonometry is needed. For a right angle, 1 and 1 normalize to 0.707
        // each, the sine and cosine of 45 degrees.
        return Quaternion{c.x, c.y, c.z, 1.f + d}.Normalized();
    }
    /// The turn whose forward axis (0, 0, 1) points along `forward` and whose up axis
    /// leans toward `upwards`. Identity for a zero forward; with a zero `upwards`, or one
    /// along `forward`, the shortest turn from (0, 0, 1) onto `forward`.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::Up()) {
        const Vector3 f = forward.Normalized();
        if (f.SqrMagnitude() < 1e-12f) return {};
        // Up cross forward gives right; swapping the operands would mirror the basis.
        Vector3 r = Vector3::Cross(upwards, f);
        if (r.SqrMagnitude() < 1e-12f) return FromToRotation(Vector3::Forward(), f);
        r = r.Normalized();
        // Recomputed from f and r because `upwards` need not be square to `forward`; both are unit
        // and perpendicular, so u is unit too.
        const Vector3 u = Vector3::Cross(f, r);
        // Rotation matrix with columns r, u, f to a quaternion.
        const float m00 = r.x, m01 = u.x, m02 = f.x;
        const float m10 = r.y, m11 = u.y, m12 = f.y;
        const float m20 = r.z, m21 = u.z, m22 = f.z;
        const float trace = m00 + m11 + m22;
        Quaternion q;
        // Each branch takes the root for the largest component it can, so s stays well away from
        // zero. Using the first formula throughout would divide by nearly zero for half turns,
        // where the trace is -1.
        if (trace > 0.f) {
            const float s = std::sqrt(trace + 1.f) * 2.f;
            q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
        } else if (m00 > m11 && m00 > m22) {
            const float s = std::sqrt(1.f + m00 - m11 - m22) * 2.f;
            q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
        } else if (m11 > m22) {
            const float s = std::sqrt(1.f + m11 - m00 - m22) * 2.f;
            q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
        } else {
            const float s = std::sqrt(1.f + m22 - m00 - m11) * 2.f;
            q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
        }
        return q.Normalized();
    }

    // Applies q first, then this rotation; the product is not commutative.
    Quaternion operator*(Quaternion q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // Expands q * v * inverse(q) into two cross products. It is valid only for a unit quaternion;
    // any other length distorts the result.
    Vector3 operator*(Vector3 v) const {
        Vector3 u{x, y, z};
        Vector3 t = Vector3::Cross(u, v) * 2.f;
        return v + t * w + Vector3::Cross(u, t);
    }
    Quaternion Inverse() const {
        // Dividing by the squared length makes this a true inverse for non-unit input too.
        float n = x * x + y * y + z * z + w * w;
        if (n <= 0.f) return {};
        return {-x / n, -y / n, -z / n, w / n};
    }
    Quaternion Normalized() const {
        float n = std::sqrt(x * x + y * y + z * z + w * w);
        if (n <= 1e-8f) return {};
        return {x / n, y / n, z / n, w / n};
    }
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(Quaternion a, Quaternion b) {
        // q and -q are the same turn, so the sign of the dot product is dropped.
        float d = std::fabs(Dot(a.Normalized(), b.Normalized()));
        // Rounding near 1 would make acos noisy, so turns under about 0.16 degrees read as 0.
        return d > 1.f - 1e-6f ? 0.f : 2.f * std::acos(std::min(d, 1.f)) * Mathf::Rad2Deg;
    }
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
        t = Mathf::Clamp01(t);
        float d = Dot(a, b);
        // Negating b keeps its rotation but picks the shorter of the two arcs.
        if (d < 0.f) {
            b = {-b.x, -b.y, -b.z, -b.w};
            d = -d;
        }
        // Nearly equal rotations would divide by a sine close to zero below; a normalized straight
        // blend is close enough for so small an arc.
        if (d > 0.9995f) {
            return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                              a.w + (b.w - a.w) * t}
                .Normalized();
        }
        float th = std::acos(d), s = std::sin(th);
        float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
        return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    }
    /// Euler angles in degrees, each in [0, 360).
    Vector3 EulerAngles() const {
        // Inverse of Euler(): Y * X * Z order.
        float sinx = 2.f * (w * x - y * z);
        // Rounding can push the value just past 1, where asin returns NaN.
        sinx = Mathf::Clamp(sinx, -1.f, 1.f);
        float ex = std::asin(sinx);
        float ey, ez;
        if (std::fabs(sinx) < 0.9999f) {
            ey = std::atan2(2.f * (x * z + w * y), 1.f - 2.f * (x * x + y * y));
            ez = std::atan2(2.f * (x * y + w * z), 1.f - 2.f * (x * x + z * z));
        } else {
            // With X near 90 or -90, Y and Z turn about the same line, so only their combination
            // can be recovered. It all goes into Y: Euler(90, 30, 10) reads back as about (90, 20,
            // 0).
            ey = std::atan2(-2.f * (x * z - w * y), 1.f - 2.f * (y * y + z * z));
            ez = 0.f;
        }
        auto wrap = [](float r) {
            float d = r * Mathf::Rad2Deg;
            d = std::fmod(d, 360.f);
            // asin and atan2 give negative angles too; -90 becomes 270.
            return d < 0.f ? d + 360.f : d;
        };
        return {wrap(ex), wrap(ey), wrap(ez)};
    }
    constexpr bool operator==(const Quaternion&) const = default;
};

}  // namespace engine
