#pragma once

namespace Ads::Configs {

/// Where the banner sits on the screen.
enum class AdPositionId {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

}  // namespace Ads::Configs
