#pragma once

#include <chrono>

namespace Extensions {

class DigitExtensions {
public:
    /// A span of that many seconds. Throws std::invalid_argument for NaN or infinity.
    static std::chrono::duration<double> ToSpanSeconds(float seconds);
};

}  // namespace Extensions
