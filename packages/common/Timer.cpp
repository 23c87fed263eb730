#include "packages/common/Timer.h"

namespace Ostrel::Common {

Timer::Timer(Clock::duration duration) : _duration(duration), _threshold(Clock::now() + duration) {}

bool Timer::IsWorking() const { return Clock::now() < _threshold; }

}  // namespace Ostrel::Common
