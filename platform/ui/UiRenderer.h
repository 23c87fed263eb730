#pragma once

#include "platform/engine/RenderPass.h"

#include <vector>

namespace engine {
class IRenderer;
}

namespace engine::ui {

/// Draws every root canvas after the cameras: camera canvases into their camera's
/// viewport, overlays over the whole screen, back to front.
class UiRenderer {
public:
    /// Hooks the UI into the frame's drawing once; canvases call it when enabled.
    static void Install();
    /// The passes of this frame, one per root canvas with something to draw.
    static std::vector<RenderPass> BuildPasses(int screenWidth, int screenHeight);
    static void Draw(IRenderer& renderer, int screenWidth, int screenHeight);
};

}  // namespace engine::ui
