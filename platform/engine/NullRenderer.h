#pragma once

#include "platform/engine/IRenderer.h"

#include <string>
#include <vector>

namespace engine {

/// Headless back end: draws nothing, records every draw call of the last frame.
class NullRenderer final : public IRenderer {
public:
    struct DrawCall {
        std::string camera;
        std::string shader;
        std::string texture;
        std::string target;  // "" for the screen
        size_t quads = 0;
        bool hasPropertyBlock = false;
    };

    void BeginFrame(int width, int height) override;
    void Draw(const RenderPass& pass) override;
    void EndFrame() override { ++_frames; }
    bool ReadScreen(int& width, int& height, std::vector<uint8_t>& rgba) override { return false; }

    const std::vector<DrawCall>& DrawCalls() const { return _calls; }
    const std::vector<std::string>& Passes() const { return _passes; }
    size_t QuadCount() const;
    int Frames() const { return _frames; }

private:
    std::vector<DrawCall> _calls;
    std::vector<DrawCall> _spare;  // last frame's, reused
    std::vector<std::string> _passes;
    int _frames = 0;
};

}  // namespace engine
