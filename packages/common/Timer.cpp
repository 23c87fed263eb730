/*
 * Fixes the end time once, in clock seconds, so IsWorking only compares; 1500 ms adds 1.5.
 */
#include "packages/common/Timer.h"

#include "platform/core/Clock.h"

namespace Ostrel::Common {

Timer::Timer(Duration duration)
    : _duration(duration),
      _threshold(core::Clock::MonotonicSeconds() + std::chrono::duration<double>(duration).count()) {}

bool Timer::IsWorking() const { return core::Clock::MonotonicSeconds() < _threshold; }

}  // namespace Ostrel::Common
