/*
 * Reduces the fractional boot clock to whole seconds between 0 and the largest int, so 59.9
 * becomes 59.
 */
#include "packages/timecontrol/IPlatform.h"

#include <cmath>
#include <limits>

namespace Ostrel::Time::Control {

int IPlatform::TimeSinceLastBoot() const {
    const double seconds = BootClockSeconds();
    // The negated comparison sends NaN here too.
    if (!(seconds > 0)) return 0;
    if (seconds >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(std::floor(seconds));
}

}  // namespace Ostrel::Time::Control
