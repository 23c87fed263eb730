/*
 * Gives a mask's area in two forms: a world-space box, and a point test done in the mask's own
 * local space.
 */
#include "platform/ui/Mask.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui {

// A turned rectangle gets a box larger than itself: a 10 by 10 square turned by 45 degrees gives
// about 14.1 by 14.1.
Rect Mask::WorldClipRect() const {
    const auto corners = RectTransform::Of(GetGameObject())->WorldCorners();
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector3& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool Mask::ContainsScreenPoint(Vector2 screen, const Canvas& canvas) const {
    auto* rt = RectTransform::Of(GetGameObject());
    // In local space the test follows the object's rotation and scale. The origin there is the
    // pivot, which GetRect also measures from.
    const Vector3 local = GetTransform()->InverseTransformPoint(canvas.ScreenToWorldPoint(screen));
    return rt->GetRect().Contains({local.x, local.y});
}

}  // namespace engine::ui
