/*
 * Narrows Unix seconds to 32 bits by clamping before the cast, so 2147483648 gives 2147483647, not
 * -2147483648.
 */
#include "Extensions/DateTimeExtensions.h"

#include <algorithm>
#include <limits>

namespace Extensions {

int32_t DateTimeExtensions::ToUnixSeconds32(int64_t seconds) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(seconds, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace Extensions
