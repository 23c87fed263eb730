#pragma once

namespace Meta::Talents::View {

/// One straight bar of a line between two nodes: its centre, its length along its
/// direction and its angle (90 vertical, 0 horizontal).
struct LineBarLayout {
    float x = 0;
    float y = 0;
    float length = 0;
    float angle = 0;

    bool operator==(const LineBarLayout&) const = default;
};

}  // namespace Meta::Talents::View
