#pragma once

#include "platform/tween/Ease.h"

#include <optional>
#include <string_view>

namespace tween {

/// Evaluates the named eases through tweeny's equations.
class Eases {
public:
    /// Eased progress for progress `t` in 0..1. Exactly 0 at t <= 0 and 1 at t >= 1,
    /// so every tween lands on its end value.
    static float Evaluate(Ease ease, float t);
    /// "Linear", "InSine", "OutQuad" ... ; `Custom` has the name "Custom".
    static std::string_view Name(Ease ease);
    /// The ease of that name (case sensitive), or nothing.
    static std::optional<Ease> Parse(std::string_view name);
};

}  // namespace tween
