#pragma once

#include <cstdint>

namespace Meta::Talents::View {

/// Where a prerequisite stands as seen from its dependent node (the tree's y points up
/// in the board's anchored positions).
enum class RelativePosition : int32_t {
    UpLeft = 0,
    UpCenter = 1,
    UpRight = 2,
    MidLeft = 3,
    MidCenter = 4,
    MidRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

}  // namespace Meta::Talents::View
