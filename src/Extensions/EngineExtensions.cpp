#include "Extensions/EngineExtensions.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace Extensions {

std::string EngineExtensions::ToMinutesSeconds(float seconds) {
    if (!std::isfinite(seconds)) throw std::invalid_argument("ToMinutesSeconds: seconds must be a finite number");
    const double whole = std::trunc(std::fabs(static_cast<double>(seconds)));
    const int minutes = static_cast<int>(std::fmod(std::floor(whole / 60.0), 60.0));
    const int secs = static_cast<int>(std::fmod(whole, 60.0));
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%s%02d:%02d", seconds < 0 && whole > 0 ? "-" : "", minutes, secs);
    return buffer;
}

}  // namespace Extensions
