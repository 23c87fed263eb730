#pragma once

#include "platform/core/Event.h"

#include <functional>

namespace engine {

class IRenderer;

/// Draws a frame: every enabled camera by ascending depth, each into its target.
class RenderPipeline {
public:
    static void Render(IRenderer& renderer, int screenWidth, int screenHeight);
    /// Drawing that goes over every camera before the frame ends (the UI), in the order
    /// added, while the subscription lives.
    static core::Subscription AddOverlay(std::function<void(IRenderer&, int, int)> draw);
};

}  // namespace engine
