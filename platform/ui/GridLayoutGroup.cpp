/*
 * Arranges children in a grid of equal cells. GridSize turns a child count into columns and rows,
 * and both PreferredSize and SetLayout go through it, so the size reported and the cells placed
 * follow the same rule. SetLayout then aligns the whole block inside the padding and maps each
 * child's index to a cell.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// How many cells of `cell` with `spacing` between fit in `space`; at least one.
int Fit(float space, float cell, float spacing) {
    // n cells take n * cell + (n - 1) * spacing, so one spacing is added to the room first: 320
    // with cells of 100 and spacing 10 gives 330.001 / 110, which is 3. The 0.001 keeps rounding
    // from losing a cell that fits exactly.
    const float step = cell + spacing;
    // Negated so that a NaN step also yields one cell.
    if (!(step > 0)) return 1;
    return std::max(1, static_cast<int>(std::floor((space + spacing + 0.001f) / step)));
}

// Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }

}  // namespace

void GridLayoutGroup::GridSize(int count, int& columns, int& rows) const {
    count = std::max(count, 0);
    const Vector2 size = RectTransform::Of(GetGameObject())->Size();
    switch (_constraint) {
        case Constraint::FixedColumnCount:
            columns = _constraintCount;
            rows = std::max(1, CeilDiv(count, columns));
            return;
        case Constraint::FixedRowCount:
            rows = _constraintCount;
            columns = std::max(1, CeilDiv(count, rows));
            return;
        case Constraint::Flexible:
            if (_startAxis == Axis::Horizontal) {
                // Capped by the child count, so two children in room for five are aligned as a
                // block of two.
                columns =
                    std::min(std::max(1, count), Fit(size.x - _padding.left - _padding.right, _cellSize.x, _spacing.x));
                rows = std::max(1, CeilDiv(count, columns));
            } else {
                rows =
                    std::min(std::max(1, count), Fit(size.y - _padding.top - _padding.bottom, _cellSize.y, _spacing.y));
                columns = std::max(1, CeilDiv(count, rows));
            }
            return;
    }
}

float GridLayoutGroup::PreferredSize(Axis axis) {
    int columns = 1, rows = 1;
    GridSize(static_cast<int>(LayoutChildren().size()), columns, rows);
    if (axis == Axis::Horizontal)
        return _padding.left + _padding.right + columns * _cellSize.x + (columns - 1) * _spacing.x;
    return _padding.top + _padding.bottom + rows * _cellSize.y + (rows - 1) * _spacing.y;
}

void GridLayoutGroup::SetLayout() {
    const auto children = LayoutChildren();
    if (children.empty()) return;
    int columns = 1, rows = 1;
    GridSize(static_cast<int>(children.size()), columns, rows);
    const Vector2 size = RectTransform::Of(GetGameObject())->Size();
    const float needX = columns * _cellSize.x + (columns - 1) * _spacing.x;
    const float needY = rows * _cellSize.y + (rows - 1) * _spacing.y;
    // The leftover room can be negative; an oversized grid then overflows by the same alignment
    // instead of shrinking its cells.
    const float startX = _padding.left + (size.x - _padding.left - _padding.right - needX) * AnchorX(_alignment);
    const float startY = _padding.top + (size.y - _padding.top - _padding.bottom - needY) * AnchorY(_alignment);
    const bool fromRight = _corner == Corner::UpperRight || _corner == Corner::LowerRight;
    const bool fromBottom = _corner == Corner::LowerLeft || _corner == Corner::LowerRight;
    for (size_t i = 0; i < children.size(); ++i) {
        const int n = static_cast<int>(i);
        // Child 4 in 3 columns filled by row lands in column 1, row 1.
        int col = _startAxis == Axis::Horizontal ? n % columns : n / rows;
        int row = _startAxis == Axis::Horizontal ? n / columns : n % rows;
        // Mirroring the index moves no cell: column 0 of 3 becomes column 2, so filling starts at
        // the other side.
        if (fromRight) col = columns - 1 - col;
        if (fromBottom) row = rows - 1 - row;
        PlaceChild(children[i], Axis::Horizontal, startX + col * (_cellSize.x + _spacing.x), _cellSize.x);
        PlaceChild(children[i], Axis::Vertical, startY + row * (_cellSize.y + _spacing.y), _cellSize.y);
    }
}

}  // namespace engine::ui
