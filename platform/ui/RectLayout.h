#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace engine::ui {

/// Where a rectangle lands inside its parent's rectangle, from anchors, pivot, anchored
/// position and size delta. All in the parent's local units, the parent's pivot at 0.
struct RectLayout {
    Vector2 pivotPosition;  // the child's pivot in parent space (its local position)
    Rect rect;              // the child's rectangle relative to its own pivot

    static RectLayout Compute(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                              Vector2 anchoredPosition, Vector2 sizeDelta);
    /// The point the anchored position is measured from, in parent space.
    static Vector2 AnchorReference(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot);
    /// The child's rectangle in parent space.
    Rect InParent() const { return {pivotPosition.x + rect.x, pivotPosition.y + rect.y, rect.width, rect.height}; }
};

}  // namespace engine::ui
