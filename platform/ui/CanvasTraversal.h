#pragma once

#include "platform/math/Rect.h"

#include <optional>
#include <vector>

namespace engine::ui {

class Canvas;
class Graphic;
class Mask;

/// The graphics of one root canvas in draw order (hierarchy order, parents first), with
/// the masks that clip each. Nested canvases that sort on their own are left out.
class CanvasTraversal {
public:
    struct Entry {
        Graphic* graphic = nullptr;
        std::vector<Mask*> masks;  // outermost first
        std::optional<Rect> clip;  // intersection of the masks' world rectangles
        bool visible = true;       // false for a mask's own hidden graphic
        int depth = 0;             // position in draw order
    };

    static std::vector<Entry> Collect(Canvas& root);
    /// The clip of masks (outermost first) as Collect works it out: their world rectangles
    /// intersected.
    static std::optional<Rect> ClipOf(const std::vector<Mask*>& masks);
};

}  // namespace engine::ui
