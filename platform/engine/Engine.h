#pragma once

namespace engine {

/// Runs the engine part of one frame: input → time → fixed steps → update → late
/// update → end-of-frame destruction → pre-render. The program's loop (or a test)
/// then renders and presents. Other modules hook in through PlayerLoop.
class Engine {
public:
    static void RunFrame(float unscaledDelta);
    /// Forgets every object, scene, template, input and clock state (tests, restart).
    static void Reset();
};

}  // namespace engine
