/*
 * Turns float seconds into a chrono span; widening to double is exact, so fractions and negative
 * values survive unchanged.
 */
#include "Extensions/DigitExtensions.h"

#include <cmath>
#include <stdexcept>

namespace Extensions {

std::chrono::duration<double> DigitExtensions::ToSpanSeconds(float seconds) {
    if (!std::isfinite(seconds)) throw std::invalid_argument("ToSpanSeconds: seconds must be a finite number");
    return std::chrono::duration<double>(static_cast<double>(seconds));
}

}  // namespace Extensions
