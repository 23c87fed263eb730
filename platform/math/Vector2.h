/*
 * Supplies the 2D value type used for points, directions and sizes, with arithmetic that returns
 * new values and compound operators that change the vector in place. Division is unchecked, while
 * Normalized guards against tiny lengths.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0.f, y = 0.f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 Zero() { return {0.f, 0.f}; }
    static constexpr Vector2 One() { return {1.f, 1.f}; }
    static constexpr Vector2 Up() { return {0.f, 1.f}; }
    static constexpr Vector2 Right() { return {1.f, 0.f}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    // Multiplies component by component; use Dot for the scalar product.
    constexpr Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Compares exactly, without tolerance, so a vector holding NaN is not equal even to itself.
    constexpr bool operator==(const Vector2&) const = default;

    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Zero for a (near) zero vector, never NaN.
    Vector2 Normalized() const {
        float m = Magnitude();
        // Lengths up to 1e-5 count as zero, since dividing by them would magnify rounding noise
        // into a direction.
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        // Clamped, so the result stays between a and b; a NaN t passes through both tests.
        t = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
        return a + (b - a) * t;
    }
    /// Signed angle in degrees from a to b.
    static float SignedAngle(Vector2 a, Vector2 b) {
        // The arguments are the cross and dot products, so neither vector needs unit length. From
        // (1, 0) to (0, 1) this is atan2(1, 0), or +90: counter-clockwise is positive with Y up.
        return std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y) * 57.29577951308232f;
    }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }
};

// Lets the scalar stand on the left as well.
inline constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace engine
