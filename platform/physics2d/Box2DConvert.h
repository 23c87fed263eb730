#pragma once

#include <box2d/b2_math.h>

#include <cmath>

#include "platform/math/Vector2.h"

// Conversions between our types and Box2D's; internal to the physics library.
namespace engine::box2d_convert {

inline constexpr float kDegToRad = 0.017453292519943295f;
inline constexpr float kRadToDeg = 57.29577951308232f;

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
inline bool Finite(float f) { return std::isfinite(f); }
inline bool Finite(Vector2 v) { return v.IsFinite(); }

}  // namespace engine::box2d_convert
