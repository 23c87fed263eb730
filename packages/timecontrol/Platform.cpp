/*
 * Chooses the clock class at compile time and makes a new object on each call, so sharing one
 * means keeping the pointer.
 */
#include "packages/timecontrol/Platform.h"

#include "packages/timecontrol/BootClockPlatform.h"
#include "packages/timecontrol/UniversalPlatform.h"

namespace Ostrel::Time::Control {

std::shared_ptr<IPlatform> Platform::Get() {
#if defined(__linux__)
    return std::make_shared<BootClockPlatform>();
#else
    return std::make_shared<UniversalPlatform>();
#endif
}

}  // namespace Ostrel::Time::Control
