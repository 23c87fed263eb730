#pragma once

#include "platform/engine/NullRenderer.h"

namespace engine {

/// Steps frames by hand with the headless back end: fixed 1/60 s frames, rendered into
/// a NullRenderer that records what would be drawn. Resets the engine on creation
/// and destruction, so each test starts from an empty world.
class TestLoop {
public:
    TestLoop();
    ~TestLoop();
    TestLoop(const TestLoop&) = delete;
    TestLoop& operator=(const TestLoop&) = delete;

    /// Runs `frames` whole frames (engine frame, render, post-render).
    void Step(int frames = 1, float dt = 1.f / 60.f);
    NullRenderer& Renderer() { return _renderer; }

private:
    NullRenderer _renderer;
};

}  // namespace engine
