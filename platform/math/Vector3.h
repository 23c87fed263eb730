/*
 * Supplies the 3D value type behind the quaternion code, and converts implicitly to and from
 * Vector2. Arithmetic works per component, and the geometric helpers reduce to Dot, Cross and
 * SqrMagnitude.
 */
#pragma once

#include "platform/math/Vector2.h"

#include <cmath>

namespace engine {

struct Vector3 {
    float x = 0.f, y = 0.f, z = 0.f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.f) : x(x_), y(y_), z(z_) {}
    // Implicit in both directions: a 2D value gains z = 0, and a Vector3 passed where a Vector2 is
    // expected loses its z without a cast, so a round trip does not restore depth.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.f) {}  // NOLINT: implicit like the engine's
    constexpr operator Vector2() const { return {x, y}; }     // NOLINT

    static constexpr Vector3 Zero() { return {0.f, 0.f, 0.f}; }
    static constexpr Vector3 One() { return {1.f, 1.f, 1.f}; }
    static constexpr Vector3 Up() { return {0.f, 1.f, 0.f}; }
    static constexpr Vector3 Right() { return {1.f, 0.f, 0.f}; }
    static constexpr Vector3 Forward() { return {0.f, 0.f, 1.f}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr bool operator==(const Vector3&) const = default;

    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Skips the square root, so compare it with a squared limit: a length limit of 3 means 9 here.
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector3 Normalized() const {
        float m = Magnitude();
        // A length of 1e-5 or less gives the zero vector, not NaN. Quaternion::FromToRotation and
        // LookRotation rely on this to detect missing directions.
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, as swapping a and b negates the result. Right cross Up gives Forward: the z
    // term is 1 * 1 - 0 * 0 = 1. Parallel vectors give zero.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
        return a + (b - a) * t;
    }
    // Extrapolates outside 0..1: from 0 to 10 with t = 1.5 gives 15, where Lerp stops at 10.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    // One NaN or infinite component makes the whole vector fail.
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
};

inline constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace engine
