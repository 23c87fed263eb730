#pragma once

#include <cstdint>
#include <string>

namespace Utils {

/// Number texts that never depend on the locale: '.' as decimal point, no group separator.
class InvariantNumber {
public:
    /// General format, at most 15 significant digits, no trailing zeros; exponent form
    /// ("1E+15") once the exponent reaches 15 or falls below -4. NaN, Infinity, -Infinity.
    static std::string General(double value);
    /// The same for single precision with at most 7 significant digits.
    static std::string General(float value);

    /// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static double RoundHalfEven(double value);
    /// RoundHalfEven into a 32-bit integer, saturating outside its range; NaN gives 0.
    static int32_t RoundHalfEvenToInt(double value);
};

}  // namespace Utils
