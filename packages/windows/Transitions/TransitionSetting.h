#pragma once

#include "packages/windows/Transitions/TransitionDirection.h"
#include "packages/windows/Transitions/TransitionType.h"
#include "platform/math/Vector2.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"

#include <optional>

namespace Windows::Transitions {

/// How a window opens or hides: which transition, how long, where it rests and how it eases.
struct TransitionSetting {
    TransitionType Type = TransitionType::None;
    float Duration = 0.3f;
    /// Where the window rests (fade, scale) or moves to (move to point).
    engine::Vector2 TransitionPosition{0.f, 0.f};
    tween::Ease EaseType = tween::Ease::Linear;
    /// Ease by the two curves (over normalised time) instead of EaseType.
    bool CustomEase = false;
    std::optional<tween::AnimationCurve> CustomEaseX;
    std::optional<tween::AnimationCurve> CustomEaseY;
    TransitionDirection Direction = TransitionDirection::Left;
};

}  // namespace Windows::Transitions
