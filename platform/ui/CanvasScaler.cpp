/*
 * Turns a screen size into a canvas scale factor, either the fixed one as set or one derived from
 * the width and height ratios to the reference size.
 */
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiGeneration.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void CanvasScaler::SetMatchWidthOrHeight(float m) {
    UiGeneration::Set(_match, std::isfinite(m) ? std::clamp(m, 0.f, 1.f) : 0.f);
}

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const {
    if (_mode == ScaleMode::ConstantPixelSize) return _scaleFactor;
    return ScaleForScreen(screenSize, _reference, _match, _matchMode);
}

float CanvasScaler::ScaleForScreen(Vector2 screen, Vector2 reference, float match, ScreenMatchMode mode) {
    const bool usable =
        screen.x > 0 && screen.y > 0 && reference.x > 0 && reference.y > 0 && screen.IsFinite() && reference.IsFinite();
    if (!usable) return 1.f;
    const float sx = screen.x / reference.x;
    const float sy = screen.y / reference.y;
    switch (mode) {
        case ScreenMatchMode::Expand:
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending in log space keeps a halfway match symmetric between the two ratios.
    const float t = std::isfinite(match) ? std::clamp(match, 0.f, 1.f) : 0.f;
    // For a reference of 1080x1920 and a screen of 2160x960 the ratios are 2 and 0.5, so the logs
    // are 1 and -1. With t = 0.5 they average to 0 and the factor is 1, where a plain average
    // would give 1.25.
    const float logAvg = std::log2(sx) + (std::log2(sy) - std::log2(sx)) * t;
    return std::exp2(logAvg);
}

}  // namespace engine::ui
