#pragma once

#include "platform/engine/RenderPass.h"

#include <cstdint>
#include <vector>

namespace engine {

/// A drawing back end: GL, or the null renderer that records what would be drawn.
class IRenderer {
public:
    virtual ~IRenderer() = default;
    /// Starts a frame on a screen of that size.
    virtual void BeginFrame(int width, int height) = 0;
    virtual void Draw(const RenderPass& pass) = 0;
    virtual void EndFrame() = 0;
    /// The screen's pixels, RGBA, top row first; false when the back end has none.
    virtual bool ReadScreen(int& width, int& height, std::vector<uint8_t>& rgba) = 0;
};

}  // namespace engine
