#pragma once

#include <string>

namespace Extensions {

class EngineExtensions {
public:
    /// "mm:ss" of a span: hours dropped, fractions cut off (3661 -> "01:01", 59.9 -> "00:59").
    /// A negative span gets a leading "-". Throws std::invalid_argument for NaN or infinity.
    static std::string ToMinutesSeconds(float seconds);
};

}  // namespace Extensions
