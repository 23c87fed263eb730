/*
 * Describes a rectangle by its minimum corner and size, with containment and overlap tests that
 * treat edges differently.
 */
#pragma once

#include "platform/math/Vector2.h"

namespace engine {

/// Axis-aligned rectangle: position is the minimum corner.
struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 Size() const { return {width, height}; }
    // All four edges count as inside, so a point on a shared edge is in both rectangles.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr bool Overlaps(const Rect& o) const {
        // Strict comparisons: rectangles at x = 0 and x = 2, both 2 wide, only touch and do not
        // overlap.
        return o.x < x + width && o.x + o.width > x && o.y < y + height && o.y + o.height > y;
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
