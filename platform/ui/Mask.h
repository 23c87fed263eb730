#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/ui/UiGeneration.h"

namespace engine::ui {

class Canvas;

/// Clips the graphics below it to its rectangle, for drawing and for hits. Its own
/// graphic is drawn only with `showMaskGraphic`, but can still be hit.
class Mask final : public Component {
public:
    bool ShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool s) { UiGeneration::Set(_showMaskGraphic, s); }

    /// The rectangle's bounding box in world x and y.
    Rect WorldClipRect() const;
    /// Whether a screen point falls inside the rectangle, seen through the canvas.
    bool ContainsScreenPoint(Vector2 screen, const Canvas& canvas) const;

private:
    bool _showMaskGraphic = true;
};

}  // namespace engine::ui
