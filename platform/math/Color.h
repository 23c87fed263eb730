/*
 * Holds a colour as four floats and does its arithmetic on all four alike, alpha included, without
 * clamping the results, so sums and scaled colours can leave 0..1.
 */
#pragma once

#include <algorithm>

namespace engine {

/// Linear RGBA colour with components in 0..1.
struct Color {
    float r = 0.f, g = 0.f, b = 0.f, a = 1.f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled too: White() * 0.5f is half transparent as well as grey.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr bool operator==(const Color&) const = default;

    // Only t is clamped; the end colours are used as given, so t = 2 returns y.
    static Color Lerp(Color x, Color y, float t) {
        t = std::clamp(t, 0.f, 1.f);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    /// From 8-bit channels.
    static constexpr Color FromBytes(int r8, int g8, int b8, int a8 = 255) {
        // Channels are not range checked: 255 gives 1, 51 gives 0.2, and 510 gives 2.
        return {r8 / 255.f, g8 / 255.f, b8 / 255.f, a8 / 255.f};
    }
};

}  // namespace engine
