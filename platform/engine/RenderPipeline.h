#pragma once

namespace engine {

class IRenderer;

/// Draws a frame: every enabled camera by ascending depth, each into its target.
class RenderPipeline {
public:
    static void Render(IRenderer& renderer, int screenWidth, int screenHeight);
};

}  // namespace engine
