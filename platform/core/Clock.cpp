#include "platform/core/Clock.h"

#include "platform/core/RealClockSource.h"

#include <utility>

namespace core {

namespace {

// One for the whole program, so that going back to it keeps its start.
const std::shared_ptr<const IClockSource>& Machine() {
    // Never freed: statics may still read the clock while the program exits.
    static auto* machine = new std::shared_ptr<const IClockSource>(std::make_shared<RealClockSource>());
    return *machine;
}

std::shared_ptr<const IClockSource>& Current() {
    static auto* source = new std::shared_ptr<const IClockSource>(Machine());
    return *source;
}

}  // namespace

const IClockSource& Clock::Source() { return *Current(); }

void Clock::SetSource(std::shared_ptr<const IClockSource> source) {
    Current() = source ? std::move(source) : Machine();
}

int64_t Clock::DeviceUnixSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(DeviceNow().time_since_epoch()).count();
}

}  // namespace core
