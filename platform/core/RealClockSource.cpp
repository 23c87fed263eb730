/*
 * Reads the machine's clocks, with monotonic seconds counted from `_start`, which is set when the
 * object is built.
 */
#include "platform/core/RealClockSource.h"

#include <ctime>

namespace core {

double RealClockSource::MonotonicSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

double RealClockSource::BootSeconds() const {
#if defined(CLOCK_BOOTTIME)
    timespec ts{};
    // A failed call falls through to the steady clock below, whose zero point need not be the
    // boot.
    if (clock_gettime(CLOCK_BOOTTIME, &ts) == 0) return static_cast<double>(ts.tv_sec) + ts.tv_nsec / 1e9;
#endif
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::chrono::system_clock::time_point RealClockSource::DeviceNow() const { return std::chrono::system_clock::now(); }

}  // namespace core
