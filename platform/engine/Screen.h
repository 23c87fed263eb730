#pragma once

namespace engine {

/// Size of the drawable area in pixels, set by the backend.
class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
};

}  // namespace engine
