/*
 * Works out the talents board's scroll geometry as plain numbers, touching no UI objects. Fit
 * measures the nodes and sets the size, the node offset and the limits; Clamp and CenterOn then
 * read these, so a fit has to come first. A new viewport height changes only the bottom limit.
 */
#include "Meta/Talents/View/TalentsTreeLayout.h"

#include <algorithm>
#include <limits>

namespace Meta::Talents::View {

void TalentsTreeLayout::Fit(const std::vector<engine::Vector2>& nodes, float w, const Margins& margins,
                            float viewportHeight) {
    if (nodes.empty()) {
        *this = TalentsTreeLayout{};
        return;
    }
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (const auto& node : nodes) {
        minX = std::min(minX, node.x - margins[0]);
        maxX = std::max(maxX, node.x + w + margins[1]);
        minY = std::min(minY, node.y - w - margins[2]);
        maxY = std::max(maxY, node.y + margins[3]);
    }
    // One node at (0, 0), 120 wide, with the default margins spans x -200 to 320 and y -520 to
    // 200: the size is 520 by 720 and the offset (200, -200).
    _size = {maxX - minX, maxY - minY};
    // Nodes are anchored at the container's top-left corner: the left margin starts at
    // x = 0 and the top margin at y = 0.
    _offset = {-minX, -maxY};
    _left = _size.x / 2;
    _right = 0;
    _top = -_size.y / 2;
    SetViewportHeight(viewportHeight);
}

void TalentsTreeLayout::SetViewportHeight(float viewportHeight) { _bottom = _size.y / 2 - viewportHeight; }

engine::Vector2 TalentsTreeLayout::Clamp(engine::Vector2 p) const {
    if (p.x < _right)
        p.x = _right;
    else if (p.x > _left)
        p.x = _left;
    if (p.y < _top)
        p.y = _top;
    else if (p.y > _bottom)
        p.y = _bottom;
    return p;
}

engine::Vector2 TalentsTreeLayout::CenterOn(engine::Vector2 node, engine::Vector2 nodeSize,
                                            engine::Vector2 viewport) const {
    // The container is placed by its middle, while the node is measured from its top-left corner;
    // half the container's size converts between the two.
    return Clamp({viewport.x / 2 + _size.x / 2 - node.x - nodeSize.x / 2,
                  nodeSize.y / 2 - _size.y / 2 - node.y - viewport.y / 2});
}

}  // namespace Meta::Talents::View
