#include "packages/timecontrol/BootClockPlatform.h"

#include <chrono>
#include <ctime>

namespace Ostrel::Time::Control {

double BootClockPlatform::BootClockSeconds() const {
#if defined(CLOCK_BOOTTIME)
    timespec ts{};
    if (clock_gettime(CLOCK_BOOTTIME, &ts) == 0) return static_cast<double>(ts.tv_sec) + ts.tv_nsec / 1e9;
#endif
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count();
}

int64_t BootClockPlatform::DeviceUnixTime() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace Ostrel::Time::Control
