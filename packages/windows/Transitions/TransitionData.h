#pragma once

namespace Windows::Transitions {

/// What every transition needs to know of the canvas, computed once by the controller.
struct TransitionData {
    float ReferenceResolutionX = 0.f;
    float ReferenceResolutionY = 0.f;
    float CoefficientWidth = 0.f;
    float CoefficientHeight = 0.f;
};

}  // namespace Windows::Transitions
