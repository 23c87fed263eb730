/*
 * Lays children out in a line along _main, with one body of code for rows and columns. SetLayout
 * first translates the width and height settings into main and cross ones, then collects sizes and
 * weights, shares out spare room and places the children in a second pass. PreferredSize measures
 * the same children with the same padding and spacing.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

namespace engine::ui {

float HorizontalOrVerticalLayoutGroup::PreferredSize(Axis axis) {
    const auto children = LayoutChildren();
    const float pad = axis == Axis::Horizontal ? _padding.left + _padding.right : _padding.top + _padding.bottom;
    float v = 0;
    for (RectTransform* c : children) {
        const float p = ChildPreferred(c, axis);
        // Sizes add up along the line, while across it the largest decides: children of 30 and 50
        // give 80 or 50, before spacing and padding.
        v = axis == _main ? v + p : std::max(v, p);
    }
    if (axis == _main && children.size() > 1) v += _spacing * static_cast<float>(children.size() - 1);
    return pad + v;
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    const auto children = LayoutChildren();
    // The total below uses size() - 1, which is unsigned and would wrap round for an empty list.
    if (children.empty()) return;
    const Vector2 size = RectTransform::Of(GetGameObject())->Size();
    const Axis cross = _main == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
    const bool horizontal = _main == Axis::Horizontal;
    const bool controlMain = horizontal ? _controlWidth : _controlHeight;
    const bool controlCross = horizontal ? _controlHeight : _controlWidth;
    const bool expandMain = horizontal ? _expandWidth : _expandHeight;
    const bool expandCross = horizontal ? _expandHeight : _expandWidth;
    const float padStart = horizontal ? _padding.left : _padding.top;
    const float padEnd = horizontal ? _padding.right : _padding.bottom;
    const float crossStart = horizontal ? _padding.top : _padding.left;
    const float crossEnd = horizontal ? _padding.bottom : _padding.right;
    const float available = (horizontal ? size.x : size.y) - padStart - padEnd;
    const float availableCross = (horizontal ? size.y : size.x) - crossStart - crossEnd;
    const float alignMain = horizontal ? AnchorX(_alignment) : AnchorY(_alignment);
    const float alignCross = horizontal ? AnchorY(_alignment) : AnchorX(_alignment);

    std::vector<float> sizes, flex;
    float total = _spacing * static_cast<float>(children.size() - 1), flexSum = 0;
    for (RectTransform* c : children) {
        const Vector2 cur = c->Size();
        sizes.push_back(controlMain ? ChildPreferred(c, _main) : (horizontal ? cur.x : cur.y));
        // Force expand raises every weight to at least 1, so children with no flexibility of their
        // own still get a share.
        flex.push_back(expandMain ? std::max(1.f, ChildFlexible(c, _main)) : ChildFlexible(c, _main));
        total += sizes.back();
        flexSum += flex.back();
    }
    // Children only grow here: spare room of 60 with weights 1 and 2 adds 20 and 40. When they
    // need more than is available, they keep their sizes and run past the end.
    if (controlMain && flexSum > 0 && total < available) {
        const float spare = available - total;
        for (size_t i = 0; i < sizes.size(); ++i) sizes[i] += spare * flex[i] / flexSum;
        total = available;
    }
    // Spare room left over (nothing flexible to take it) follows the alignment.
    float pos = padStart + std::max(0.f, available - total) * alignMain;
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* c = children[i];
        const Vector2 cur = c->Size();
        float crossSize = horizontal ? cur.y : cur.x;
        // Force expand across the line counts only when the group controls that size; otherwise
        // the child keeps its own and is just aligned.
        if (controlCross) crossSize = expandCross ? availableCross : ChildPreferred(c, cross);
        const float crossPos = crossStart + (availableCross - crossSize) * alignCross;
        PlaceChild(c, _main, pos, sizes[i]);
        PlaceChild(c, cross, crossPos, crossSize);
        pos += sizes[i] + _spacing;
    }
}

}  // namespace engine::ui
