/*
 * Start works out the design's horizontal view angle, then Apply turns it into the vertical angle
 * for the real screen and sets it on the cameras.
 */
#include "UI/Components/VertMinusCameraFOV.h"

#include "platform/core/Log.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"

#include <cmath>
#include <sstream>

namespace UI::Components {

// Half angles are used because tangents scale with the aspect: 60 degrees at 1080 x 1920 gives
// 0.5625 * 0.577 = 0.325, so about 0.628 radians (36 degrees).
float VertMinusCameraFOV::HorizontalFovRadians(float verticalFovDegrees, int width, int height) {
    return 2.f * std::atan(static_cast<float>(width) / static_cast<float>(height) *
                           std::tan(verticalFovDegrees * 0.017453292f / 2.f));
}

// The inverse: 0.628 radians at aspect 0.45 (1080 x 2400) gives about 71.6 degrees, taller than
// the design's 60.
float VertMinusCameraFOV::VerticalFovDegrees(float horizontalFovRadians, float aspect) {
    return 2.f * std::atan(std::tan(horizontalFovRadians / 2.f) / aspect) * 57.29578f;
}

void VertMinusCameraFOV::Start() {
    _prevWidth = designTimeWidth;
    _prevHeight = designTimeHeight;
    // Must be set before Apply, which reads it.
    _hFOVInRads = HorizontalFovRadians(designTimeVerticalFieldOfView, designTimeWidth, designTimeHeight);
    Apply();
}

void VertMinusCameraFOV::Apply() {
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    // On a screen of exactly the design size the cameras keep their own field of view.
    if (width == _prevWidth && height == _prevHeight) return;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const float fov = VerticalFovDegrees(_hFOVInRads, aspect);
    std::ostringstream text;
    text << "Screen resolution change. Recomputing aspect ratio (" << aspect << ") and field of view (" << fov << ")";
    core::Log(core::LogLevel::Info, LogChannel, text.str());
    for (auto* camera : engine::GameObject::FindObjectsOfType<engine::Camera>()) {
        if (camera->IsActiveAndEnabled()) camera->SetFieldOfView(fov);
    }
}

}  // namespace UI::Components
