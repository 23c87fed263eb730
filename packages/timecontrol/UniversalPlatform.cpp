#include "packages/timecontrol/UniversalPlatform.h"

namespace Ostrel::Time::Control {

double UniversalPlatform::BootClockSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

int64_t UniversalPlatform::DeviceUnixTime() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace Ostrel::Time::Control
