#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Vector2.h"
#include "platform/ui/UiGeneration.h"

namespace engine::ui {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

/// Gives the canvas on its object a scale factor, so that a layout made for the
/// reference resolution fits the screen. With MatchWidthOrHeight, match 0 follows the
/// width, 1 the height, and values between blend the two logarithmically.
class CanvasScaler final : public Component {
public:
    ScaleMode UiScaleMode() const { return _mode; }
    void SetUiScaleMode(ScaleMode m) { UiGeneration::Set(_mode, m); }
    Vector2 ReferenceResolution() const { return _reference; }
    void SetReferenceResolution(Vector2 r) { UiGeneration::Set(_reference, r); }
    ScreenMatchMode MatchMode() const { return _matchMode; }
    void SetMatchMode(ScreenMatchMode m) { UiGeneration::Set(_matchMode, m); }
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float m);
    /// The factor used in ConstantPixelSize mode.
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float s) { UiGeneration::Set(_scaleFactor, s); }
    float ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float v) { UiGeneration::Set(_referencePixelsPerUnit, v); }

    /// The factor for a screen (or camera viewport) of that size.
    float ComputeScaleFactor(Vector2 screenSize) const;
    /// The scale-with-screen-size rule on its own. A zero or negative size on either side
    /// gives 1 rather than a division by zero.
    static float ScaleForScreen(Vector2 screenSize, Vector2 reference, float match,
                                ScreenMatchMode mode = ScreenMatchMode::MatchWidthOrHeight);

private:
    ScaleMode _mode = ScaleMode::ScaleWithScreenSize;
    Vector2 _reference{1080.f, 1920.f};
    ScreenMatchMode _matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _match = 0.f;
    float _scaleFactor = 1.f;
    float _referencePixelsPerUnit = 100.f;
};

}  // namespace engine::ui
