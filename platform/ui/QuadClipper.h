#pragma once

#include "platform/engine/Renderer.h"
#include "platform/math/Rect.h"

#include <vector>

namespace engine::ui {

/// Cuts a quad (any convex four corners, a repeated corner for a triangle) to an
/// axis-aligned rectangle in x and y, interpolating texture coordinates and colours.
class QuadClipper {
public:
    /// Appends what remains as quads; nothing when the quad lies outside.
    static void Clip(const RenderQuad& quad, const Rect& clip, std::vector<RenderQuad>& out);
};

}  // namespace engine::ui
