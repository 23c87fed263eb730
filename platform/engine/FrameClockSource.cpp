#include "platform/engine/FrameClockSource.h"

#include "platform/engine/Time.h"

namespace engine {

FrameClockSource::FrameClockSource() : FrameClockSource(Definition{}) {}

FrameClockSource::FrameClockSource(Definition definition) : _definition(definition) {}

// From the frame count, not from summed deltas, so that no rounding piles up over a long run.
double FrameClockSource::Elapsed() const { return static_cast<double>(Time::FrameCount()) * _definition.step; }

double FrameClockSource::MonotonicSeconds() const { return Elapsed(); }

double FrameClockSource::BootSeconds() const { return _definition.bootSecondsAtStart + Elapsed(); }

std::chrono::system_clock::time_point FrameClockSource::DeviceNow() const {
    using namespace std::chrono;
    const auto since = duration_cast<system_clock::duration>(duration<double>(Elapsed()));
    return system_clock::time_point(seconds(_definition.epochUnixSeconds)) + since;
}

}  // namespace engine
