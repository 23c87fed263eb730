#pragma once

#include "platform/core/IClockSource.h"

#include <cstdint>
#include <memory>

namespace core {

/// The one door to "now": every clock the program reads goes through the current
/// source (the machine's clocks unless the program chose another before starting).
/// Read it on the frame thread: a frame-driven source follows the frame loop's count, so
/// work handed to another thread takes its times with it instead of reading them there.
class Clock {
public:
    static const IClockSource& Source();
    /// Replaces the source; null goes back to the machine's clocks. Set before anything
    /// reads the clocks (start-up, a test's set-up), from the frame thread.
    static void SetSource(std::shared_ptr<const IClockSource> source);

    static double MonotonicSeconds() { return Source().MonotonicSeconds(); }
    static double BootSeconds() { return Source().BootSeconds(); }
    static std::chrono::system_clock::time_point DeviceNow() { return Source().DeviceNow(); }
    /// The device's date as whole Unix seconds, cut toward zero.
    static int64_t DeviceUnixSeconds();
    static bool IsFrameDriven() { return Source().IsFrameDriven(); }
};

}  // namespace core
