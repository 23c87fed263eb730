#pragma once

namespace engine::ui {
class RectTransform;
}

namespace Extensions {

/// Edge offsets and anchor presets of UI rectangles. A null rectangle throws
/// std::invalid_argument.
class RectExtensions {
public:
    /// Distance of the left edge from the left anchor (the minimum offset's x).
    static void SetLeft(engine::ui::RectTransform* rect, float left);
    /// Distance of the right edge inside the right anchor (the maximum offset's x = -right).
    static void SetRight(engine::ui::RectTransform* rect, float right);
    /// Distance of the top edge below the top anchor (the maximum offset's y = -top).
    static void SetTop(engine::ui::RectTransform* rect, float top);
    /// Distance of the bottom edge from the bottom anchor (the minimum offset's y).
    static void SetBottom(engine::ui::RectTransform* rect, float bottom);

    /// Anchors (0, 0) to (1, 1) and no offsets: the rectangle fills its parent.
    static void StretchBothSides(engine::ui::RectTransform* rect);

    /// Anchors and pivot together on one point of the parent: top centre (0.5, 1),
    /// bottom centre (0.5, 0), centre (0.5, 0.5), bottom-left (0, 0), bottom-right (1, 0).
    static void SetTopCenterAnchorPreset(engine::ui::RectTransform* rect);
    static void SetBottomCenterAnchorPreset(engine::ui::RectTransform* rect);
    static void SetCenterAnchorPreset(engine::ui::RectTransform* rect);
    static void SetBottomLeftCornerAnchorPreset(engine::ui::RectTransform* rect);
    static void SetBottomRightCornerAnchorPreset(engine::ui::RectTransform* rect);
};

}  // namespace Extensions
