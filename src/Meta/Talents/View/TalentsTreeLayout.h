#pragma once

#include "platform/math/Vector2.h"

#include <array>
#include <vector>

namespace Meta::Talents::View {

/// The talents board's geometry: the container's size around the nodes, where the nodes
/// move to inside it, the scroll limits and the clamped and centred container positions.
class TalentsTreeLayout {
public:
    /// Margins on the left, right, bottom and top.
    using Margins = std::array<float, 4>;
    static constexpr Margins DefaultMargins{200, 200, 400, 200};

    /// Sizes the container around nodes at the given anchored positions (their top-left
    /// corners, y up) with width `nodeWidth`, used for both axes; `viewportHeight` is the
    /// height of the container's parent.
    void Fit(const std::vector<engine::Vector2>& nodePositions, float nodeWidth, const Margins& margins,
             float viewportHeight);

    /// The scroll limit that depends on the viewport, for a viewport whose size became
    /// known (or changed) after the fit.
    void SetViewportHeight(float viewportHeight);

    engine::Vector2 ContainerSize() const { return _size; }
    /// What every node is moved by so that the nodes, anchored at the container's top-left
    /// corner, sit inside it with the margins around them.
    engine::Vector2 NodeOffset() const { return _offset; }
    float Left() const { return _left; }
    float Right() const { return _right; }
    float Top() const { return _top; }
    float Bottom() const { return _bottom; }

    engine::Vector2 Clamp(engine::Vector2 position) const;
    /// The clamped container position that puts the node in the viewport's middle.
    engine::Vector2 CenterOn(engine::Vector2 node, engine::Vector2 nodeSize, engine::Vector2 viewport) const;

private:
    engine::Vector2 _size{0, 0};
    engine::Vector2 _offset{0, 0};
    float _left = 0, _right = 0, _top = 0, _bottom = 0;
};

}  // namespace Meta::Talents::View
