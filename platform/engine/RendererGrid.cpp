/*
 * Keeps cells in one row-major block covering the rectangle used so far. Make enlarges that
 * rectangle when a cell outside it is asked for, and moves the old cells over, so Cell pointers
 * taken before a growth no longer hold. Counted keeps a layer mask in step with per-layer entry
 * counts.
 */
#include "platform/engine/RendererGrid.h"

#include <algorithm>
#include <utility>

namespace engine {

RendererGrid::Cell* RendererGrid::Make(int32_t x, int32_t y) {
    if (Cell* cell = At(x, y)) return cell;
    // Grown with room on every side, so a planet filled from its middle out grows it a few times only.
    int64_t x0 = x, y0 = y, x1 = x, y1 = y;
    if (_width > 0) {
        x0 = std::min(x0, _x0);
        y0 = std::min(y0, _y0);
        x1 = std::max(x1, _x0 + _width - 1);
        y1 = std::max(y1, _y0 + _height - 1);
    }
    // Once the grid has cells, only the side being passed gets a margin: with columns -8 to 8, x =
    // 9 spans 18, so the margin is 9 and the last column becomes 18.
    const int64_t marginX = std::max<int64_t>(8, (x1 - x0 + 1) / 2), marginY = std::max<int64_t>(8, (y1 - y0 + 1) / 2);
    if (x < _x0 || _width == 0) x0 -= marginX;
    if (x >= _x0 + _width || _width == 0) x1 += marginX;
    if (y < _y0 || _height == 0) y0 -= marginY;
    if (y >= _y0 + _height || _height == 0) y1 += marginY;
    const int64_t width = x1 - x0 + 1, height = y1 - y0 + 1;
    // Refused before any member changes, so the old grid stays usable.
    if (width * height > MaxCells) return nullptr;
    std::vector<Cell> cells(static_cast<size_t>(width * height));
    for (int64_t cy = 0; cy < _height; ++cy)
        for (int64_t cx = 0; cx < _width; ++cx)
            cells[static_cast<size_t>((cy + _y0 - y0) * width + (cx + _x0 - x0))] =
                std::move(_cells[static_cast<size_t>(cy * _width + cx)]);
    _cells = std::move(cells);
    _x0 = x0;
    _y0 = y0;
    _width = width;
    _height = height;
    return At(x, y);
}

void RendererGrid::Counted(int layer, int delta) {
    if (layer < 0 || layer > 31) return;
    _layerCounts[layer] += delta;
    if (_layerCounts[layer] > 0)
        _layers |= 1u << layer;
    else
        _layers &= ~(1u << layer);
}

}  // namespace engine
