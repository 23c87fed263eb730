#pragma once

#include "platform/engine/Component.h"

namespace UI::Components {

/// Keeps the horizontal view of the portrait design on every screen by widening or
/// narrowing the cameras' vertical field of view ("Vert-" scaling).
class VertMinusCameraFOV : public engine::Component {
public:
    static constexpr const char* LogChannel = "camera";

    float designTimeVerticalFieldOfView = 60.f;
    int designTimeWidth = 1080;
    int designTimeHeight = 1920;

    /// The design's horizontal field of view, radians.
    static float HorizontalFovRadians(float verticalFovDegrees, int width, int height);
    /// The vertical field of view, degrees, that shows `horizontalFovRadians` at `aspect`.
    static float VerticalFovDegrees(float horizontalFovRadians, float aspect);

    /// Sets the field of view on every active camera when the screen differs from the design.
    void Apply();

protected:
    void Start() override;

private:
    float _hFOVInRads = 0.f;
    int _prevWidth = 0;
    int _prevHeight = 0;
};

}  // namespace UI::Components
