/*
 * Turns anchors, pivot, anchored position and size delta into a pivot position and a rectangle, as
 * pure arithmetic without stored state.
 */
#include "platform/ui/RectLayout.h"

namespace engine::ui {

Vector2 RectLayout::AnchorReference(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot) {
    const Vector2 size = parentRect.Size();
    const Vector2 aMin = parentRect.Min() + anchorMin * size;
    const Vector2 aMax = parentRect.Min() + anchorMax * size;
    // A parent spanning x from -100 to 100 with anchors 0 and 1 and pivot 0.5 gives -100 + 200 *
    // 0.5 = 0.
    return aMin + (aMax - aMin) * pivot;
}

RectLayout RectLayout::Compute(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                               Vector2 anchoredPosition, Vector2 sizeDelta) {
    // With equal anchors the first term is zero and the size delta is the size. Anchors 0 and 1 in
    // a parent 200 wide with a delta of -20 give 180.
    const Vector2 size = (anchorMax - anchorMin) * parentRect.Size() + sizeDelta;
    RectLayout out;
    out.pivotPosition = AnchorReference(parentRect, anchorMin, anchorMax, pivot) + anchoredPosition;
    out.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    return out;
}

}  // namespace engine::ui
