#pragma once

#include "Meta/Shuttles/Data/ShuttleSaveData.h"

namespace Meta::Shuttles {

/// Three-way comparisons of shuttles by stars only. Sorts take them through
/// Utils::StrictOrder, never as they are.
class ShuttleDataCompareExtensions {
public:
    /// 1 when x has more stars, -1 when fewer, 0 when equal: fewest stars first.
    static int CompareToMaxStarsCount(const Data::ShuttleSaveData& x, const Data::ShuttleSaveData& y) {
        return x.StarsCount() > y.StarsCount() ? 1 : x.StarsCount() < y.StarsCount() ? -1 : 0;
    }
    /// -1 when x has more stars, 1 when fewer, 0 when equal: most stars first.
    static int CompareToMinStarsCount(const Data::ShuttleSaveData& x, const Data::ShuttleSaveData& y) {
        return -CompareToMaxStarsCount(x, y);
    }
};

}  // namespace Meta::Shuttles
