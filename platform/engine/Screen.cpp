/*
 * Holds the screen size and the safe area inside it, with both sides kept at 1 or more.
 */
#include "platform/engine/Screen.h"

#include <algorithm>

namespace engine {

namespace {
int w = 540, h = 960;
Rect safe{0.f, 0.f, 540.f, 960.f};
}  // namespace

int Screen::Width() { return w; }
int Screen::Height() { return h; }
void Screen::SetSize(int width, int height) {
    w = std::max(1, width);
    h = std::max(1, height);
    // A new size resets the safe area to the full screen, so SetSafeArea must come after SetSize.
    safe = Rect(0.f, 0.f, static_cast<float>(w), static_cast<float>(h));
}

Rect Screen::SafeArea() { return safe; }

void Screen::SetSafeArea(Rect area) {
    const float x = std::clamp(area.x, 0.f, static_cast<float>(w));
    const float y = std::clamp(area.y, 0.f, static_cast<float>(h));
    // Cut at the screen's edge: at width 540, x = 500 leaves at most 40.
    safe = Rect(x, y, std::clamp(area.width, 0.f, w - x), std::clamp(area.height, 0.f, h - y));
}

}  // namespace engine
