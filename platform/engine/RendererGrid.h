#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Renderer;

/// Renderers with small world boxes, by the grid cell their box starts in. The cells are
/// one block of memory over the area used so far, grown as renderers come further out,
/// so a camera looks its cells up by index rather than through a hash.
class RendererGrid {
public:
    struct Entry {
        Renderer* renderer;
        int layer;  // the object's layer when placed: a change of layer places it again
        float minX, minY, maxX, maxY;
    };
    struct Cell {
        uint32_t layers = 0;  // every layer placed here since the cell was last empty
        std::vector<Entry> entries;
    };

    /// The cell at (x, y), made (and the grid grown) when needed; null when the grid would
    /// grow past its limit, and the renderer is then kept out of the grid.
    Cell* Make(int32_t x, int32_t y);
    /// The cell at (x, y), or null outside the grid.
    Cell* At(int32_t x, int32_t y) {
        const int64_t cx = static_cast<int64_t>(x) - _x0, cy = static_cast<int64_t>(y) - _y0;
        if (cx < 0 || cy < 0 || cx >= _width || cy >= _height) return nullptr;
        return &_cells[static_cast<size_t>(cy * _width + cx)];
    }
    /// Entries of each layer in the grid, so a camera drawing none of them skips it.
    uint32_t Layers() const { return _layers; }
    void Counted(int layer, int delta);

    /// Calls `take` with every non-empty cell in [x0, x1] × [y0, y1].
    template <typename F>
    void ForEach(int32_t x0, int32_t x1, int32_t y0, int32_t y1, F&& take) {
        const int64_t ax = std::max<int64_t>(x0, _x0), bx = std::min<int64_t>(x1, _x0 + _width - 1);
        const int64_t ay = std::max<int64_t>(y0, _y0), by = std::min<int64_t>(y1, _y0 + _height - 1);
        for (int64_t y = ay; y <= by; ++y) {
            Cell* row = &_cells[static_cast<size_t>((y - _y0) * _width)];
            for (int64_t x = ax; x <= bx; ++x)
                if (Cell& cell = row[x - _x0]; !cell.entries.empty()) take(cell);
        }
    }

    // Past this many cells (about a 1.5 km square) far renderers stay out of the grid.
    static constexpr int64_t MaxCells = int64_t{1} << 20;

private:
    int64_t _x0 = 0, _y0 = 0, _width = 0, _height = 0;
    std::vector<Cell> _cells;
    uint32_t _layers = 0;
    int _layerCounts[32] = {};
};

}  // namespace engine
