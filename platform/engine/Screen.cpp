#include "platform/engine/Screen.h"

#include <algorithm>

namespace engine {

namespace {
int w = 540, h = 960;
}

int Screen::Width() { return w; }
int Screen::Height() { return h; }
void Screen::SetSize(int width, int height) {
    w = std::max(1, width);
    h = std::max(1, height);
}

}  // namespace engine
