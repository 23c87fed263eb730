#include "Meta/Shop/Extensions/ShopExtensions.h"

#include <cmath>
#include <limits>

namespace Meta::Shop::Extensions {

int32_t ShopExtensions::ToInt(double value) {
    constexpr int32_t low = std::numeric_limits<int32_t>::min();
    constexpr int32_t high = std::numeric_limits<int32_t>::max();
    if (std::isnan(value)) return 0;
    if (value == std::numeric_limits<double>::infinity()) return low;
    // A double outside the int's range has no defined conversion; it saturates instead.
    const double truncated = std::trunc(value);
    if (truncated <= static_cast<double>(low)) return low;
    if (truncated >= static_cast<double>(high)) return high;
    return static_cast<int32_t>(truncated);
}

}  // namespace Meta::Shop::Extensions
