#pragma once

#include <cstdint>

namespace Ostrel::Time::Control {

/// The world-time service's answer: its "unixtime" field.
struct WorldTime {
    int64_t unixtime = 0;

    friend bool operator==(const WorldTime&, const WorldTime&) = default;
};

}  // namespace Ostrel::Time::Control
