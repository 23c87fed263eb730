#pragma once

namespace engine::ui {
class RectTransform;
}

namespace Windows::Transitions {

/// What the container hands the transition controller when it starts.
struct WindowTransitionControllerData {
    float ReferenceResolutionX = 0.f;
    float ReferenceResolutionY = 0.f;
    const engine::ui::RectTransform* CanvasRect = nullptr;
};

}  // namespace Windows::Transitions
