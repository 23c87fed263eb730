#pragma once

#include "platform/tween/Ease.h"

namespace tween {

/// The one place where the library's defaults are written down.
struct Defaults {
    /// Ease of every tween that is not given one, like common tween libraries.
    static constexpr tween::Ease Ease = tween::Ease::OutQuad;
    /// Sequences run their children on their own time, so they default to no easing.
    static constexpr tween::Ease SequenceEase = tween::Ease::Linear;
    static constexpr int Vibrato = 10;
    static constexpr float Randomness = 90.f;
    static constexpr float Elasticity = 1.f;
};

}  // namespace tween
