#pragma once

#include "packages/windows/Transitions/TransitionSetting.h"

namespace Windows::Transitions::Implementation {

/// Shared pieces of the curve-eased transitions.
class CustomEase {
public:
    /// Throws std::runtime_error when the setting eases by curves but lacks one of them.
    static void RequireCurves(const TransitionSetting& setting, bool needY = true);
    /// Elapsed time over duration, 1 for a zero duration (no division by zero).
    static float Normalised(float t, float duration);
};

}  // namespace Windows::Transitions::Implementation
