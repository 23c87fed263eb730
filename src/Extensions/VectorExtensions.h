#pragma once

#include "platform/math/Vector2.h"

namespace Extensions {

class VectorExtensions {
public:
    /// (x, -y): screen and UI coordinates grow downwards where world ones grow up.
    static constexpr engine::Vector2 InvertY(engine::Vector2 v) { return {v.x, -v.y}; }
};

}  // namespace Extensions
