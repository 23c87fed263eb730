#pragma once

#include "platform/math/Rect.h"

namespace engine {

/// Size of the drawable area in pixels, set by the backend.
class Screen {
public:
    static int Width();
    static int Height();
    /// Sets the size; the safe area goes back to the whole screen.
    static void SetSize(int width, int height);
    /// The part of the screen clear of cut-outs and rounded corners, in pixels (origin
    /// bottom-left); the whole screen unless the backend sets one.
    static Rect SafeArea();
    /// Clamped to the screen.
    static void SetSafeArea(Rect area);
};

}  // namespace engine
