/*
 * Edits a UI rectangle through its anchors, offsets and pivot. The edge setters each replace one
 * component of an offset pair and write the other back unchanged, while the corner and centre
 * presets go through Preset, which puts both anchors and the pivot on one point. Each public
 * function passes its own name along, so the null error tells which call failed.
 */
#include "Extensions/RectExtensions.h"

#include "platform/math/Vector2.h"
#include "platform/ui/RectTransform.h"

#include <stdexcept>
#include <string>

namespace Extensions {

namespace {

// Turns the pointer into a reference or throws before anything is changed; a null passed to
// SetLeft reports "RectExtensions.SetLeft: parameter 'rect' is null".
engine::ui::RectTransform& Require(engine::ui::RectTransform* rect, const char* operation) {
    if (!rect) throw std::invalid_argument(std::string("RectExtensions.") + operation + ": parameter 'rect' is null");
    return *rect;
}

// Equal minimum and maximum anchors tie the rectangle to a point instead of a span of the parent.
// The offsets are not written here.
void Preset(engine::ui::RectTransform* rect, const char* operation, engine::Vector2 point) {
    auto& r = Require(rect, operation);
    r.SetAnchorMin(point);
    r.SetAnchorMax(point);
    r.SetPivot(point);
}

}  // namespace

void RectExtensions::SetLeft(engine::ui::RectTransform* rect, float left) {
    auto& r = Require(rect, "SetLeft");
    r.SetOffsetMin({left, r.OffsetMin().y});
}

void RectExtensions::SetRight(engine::ui::RectTransform* rect, float right) {
    auto& r = Require(rect, "SetRight");
    // The maximum offset points outwards from the right anchor, so the inset is negated: right =
    // 10 stores x = -10. SetTop does the same with y.
    r.SetOffsetMax({-right, r.OffsetMax().y});
}

void RectExtensions::SetTop(engine::ui::RectTransform* rect, float top) {
    auto& r = Require(rect, "SetTop");
    r.SetOffsetMax({r.OffsetMax().x, -top});
}

void RectExtensions::SetBottom(engine::ui::RectTransform* rect, float bottom) {
    auto& r = Require(rect, "SetBottom");
    r.SetOffsetMin({r.OffsetMin().x, bottom});
}

void RectExtensions::StretchBothSides(engine::ui::RectTransform* rect) {
    auto& r = Require(rect, "StretchBothSides");
    r.SetAnchorMin({0.f, 0.f});
    r.SetAnchorMax({1.f, 1.f});
    // With the anchors on the parent's corners, zero offsets leave no margin on any side. The
    // pivot is not set.
    r.SetOffsetMin({0.f, 0.f});
    r.SetOffsetMax({0.f, 0.f});
}

void RectExtensions::SetTopCenterAnchorPreset(engine::ui::RectTransform* rect) {
    Preset(rect, "SetTopCenterAnchorPreset", {0.5f, 1.f});
}

void RectExtensions::SetBottomCenterAnchorPreset(engine::ui::RectTransform* rect) {
    Preset(rect, "SetBottomCenterAnchorPreset", {0.5f, 0.f});
}

void RectExtensions::SetCenterAnchorPreset(engine::ui::RectTransform* rect) {
    Preset(rect, "SetCenterAnchorPreset", {0.5f, 0.5f});
}

void RectExtensions::SetBottomLeftCornerAnchorPreset(engine::ui::RectTransform* rect) {
    Preset(rect, "SetBottomLeftCornerAnchorPreset", {0.f, 0.f});
}

void RectExtensions::SetBottomRightCornerAnchorPreset(engine::ui::RectTransform* rect) {
    Preset(rect, "SetBottomRightCornerAnchorPreset", {1.f, 0.f});
}

}  // namespace Extensions
