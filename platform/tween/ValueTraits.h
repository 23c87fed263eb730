#pragma once

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <cmath>

namespace tween {

/// How a tween moves one kind of value. Lerp is unclamped so overshooting eases
/// (back, elastic) and curves above 1 overshoot.
template <class T>
struct ValueTraits {
    static T Lerp(const T& a, const T& b, float t) { return t == 1.f ? b : a + (b - a) * t; }
    static T Relative(const T& start, const T& by) { return start + by; }
    /// Value of loop `loop` of an incremental tween: each loop starts where the last ended.
    static T Increment(const T& value, const T& start, const T& end, int loop) {
        return value + (end - start) * static_cast<float>(loop);
    }
};

template <>
struct ValueTraits<engine::Color> {
    using C = engine::Color;
    static C Lerp(const C& a, const C& b, float t) {
        if (t == 1.f) return b;
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    static C Relative(const C& start, const C& by) { return start + by; }
    static C Increment(const C& value, const C& start, const C& end, int loop) {
        const float k = static_cast<float>(loop);
        return {value.r + (end.r - start.r) * k, value.g + (end.g - start.g) * k, value.b + (end.b - start.b) * k,
                value.a + (end.a - start.a) * k};
    }
};

template <>
struct ValueTraits<engine::Quaternion> {
    using Q = engine::Quaternion;
    /// Spherical, along the shorter arc, and unclamped (the math library's Slerp clamps).
    static Q Lerp(const Q& a, Q b, float t) {
        if (t == 1.f) return b;
        float d = Q::Dot(a, b);
        if (d < 0.f) {
            b = {-b.x, -b.y, -b.z, -b.w};
            d = -d;
        }
        if (d > 0.9995f) {
            return Q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
                .Normalized();
        }
        const float th = std::acos(d);
        const float s = std::sin(th);
        const float wa = std::sin((1.f - t) * th) / s;
        const float wb = std::sin(t * th) / s;
        return Q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.Normalized();
    }
    /// A relative rotation is applied on top of the start rotation.
    static Q Relative(const Q& start, const Q& by) { return (by * start).Normalized(); }
    /// Rotations do not accumulate; incremental loops replay like restart loops.
    static Q Increment(const Q& value, const Q&, const Q&, int) { return value; }
};

}  // namespace tween
