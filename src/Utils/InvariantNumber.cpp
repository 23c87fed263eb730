/*
 * Turns floating-point values into text through std::to_chars, which ignores the locale, and
 * rounds halves to even.
 */
#include "Utils/InvariantNumber.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Utils {

namespace {

template <class T>
std::string FormatGeneral(T value, int digits) {
    // NaN and the infinities are handled first, because to_chars would spell them "nan" and "inf".
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";  // also for -0
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    // to_chars writes no terminating zero, so the end comes from result.ptr.
    std::string text(buffer, result.ptr);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

}  // namespace

std::string InvariantNumber::General(double value) { return FormatGeneral(value, 15); }

std::string InvariantNumber::General(float value) { return FormatGeneral(value, 7); }

double InvariantNumber::RoundHalfEven(double value) {
    const double nearest = std::round(value);  // halves away from zero
    // On an exact half, rounding value / 2 and doubling gives the even neighbour: 2.5 becomes
    // 1.25, then 1, then 2.
    if (std::fabs(nearest - value) == 0.5) return 2.0 * std::round(value / 2.0);
    return nearest;
}

int32_t InvariantNumber::RoundHalfEvenToInt(double value) {
    if (std::isnan(value)) return 0;
    const double r = RoundHalfEven(value);
    // Limits are tested before the cast, since converting an out-of-range double to an integer is
    // undefined.
    if (r <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (r >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(r);
}

}  // namespace Utils
