/*
 * Declares a grid layout's settings and the calls that measure and place its children. Its setters
 * go through UiGeneration::Set, so a new property that affects placement should be set the same
 * way.
 */
#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UiGeneration.h"

namespace engine::ui {

/// Children in equal cells, filled row by row (or column by column) from a corner.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    // Flexible derives the grid from the rectangle's size; the fixed kinds take one count from
    // _constraintCount and get the other from the number of children.
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 s) { UiGeneration::Set(_cellSize, s); }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 s) { UiGeneration::Set(_spacing, s); }
    Corner StartCorner() const { return _corner; }
    void SetStartCorner(Corner c) { UiGeneration::Set(_corner, c); }
    Axis StartAxis() const { return _startAxis; }
    void SetStartAxis(Axis a) { UiGeneration::Set(_startAxis, a); }
    Constraint GetConstraint() const { return _constraint; }
    void SetConstraint(Constraint c) { UiGeneration::Set(_constraint, c); }
    int ConstraintCount() const { return _constraintCount; }
    /// At least 1.
    void SetConstraintCount(int n) { UiGeneration::Set(_constraintCount, n < 1 ? 1 : n); }

    /// Columns and rows for `count` children in the current rectangle.
    void GridSize(int count, int& columns, int& rows) const;

    void SetLayout() override;
    float PreferredSize(Axis axis) override;

private:
    Vector2 _cellSize{100, 100};
    Vector2 _spacing;
    Corner _corner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    // Used under the fixed constraints, where SetLayout divides child indices by it; it must
    // therefore stay at 1 or more.
    int _constraintCount = 2;
};

}  // namespace engine::ui
