/*
 * Gives the scalar helpers that the quaternion code builds on: angle factors, clamped and free
 * interpolation, tolerant comparison, and wrapping of a value into a range.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.f;
inline constexpr float Rad2Deg = 180.f / PI;
inline constexpr float Epsilon = 1e-6f;

inline float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
inline float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
/// 0 when a == b, so callers never divide by a zero range.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.f : Clamp01((v - a) / (b - a)); }
inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger operand but never drops below 1e-6, so values near zero
    // can still match.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
inline float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself prevents overshoot and swinging around it.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
// floor, unlike fmod, keeps negative input in range: Repeat(-1, 3) is -1 + 3 = 2.
inline float Repeat(float t, float length) { return length == 0.f ? 0.f : t - std::floor(t / length) * length; }
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.f);
    // With t = 5 and length = 3 the period is 6, so this gives 3 - |5 - 3| = 1.
    return length - std::fabs(t - length);
}
inline float Sign(float v) { return v >= 0.f ? 1.f : -1.f; }

}  // namespace engine::Mathf
