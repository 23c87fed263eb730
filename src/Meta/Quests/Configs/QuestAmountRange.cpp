/*
 * Draws an amount by mapping a random number in [0, 1] linearly onto the ordered bounds, then
 * rounding and clamping.
 */
#include "Meta/Quests/Configs/QuestAmountRange.h"

#include "Utils/InvariantNumber.h"

#include <algorithm>

namespace Meta::Quests::Configs {
namespace {

float AtLeastOne(float value) { return value <= 0 ? 1.f : value; }

}  // namespace

float QuestAmountRange::Min() const { return AtLeastOne(std::min(min, max)); }

float QuestAmountRange::Max() const { return AtLeastOne(std::max(min, max)); }

float QuestAmountRange::GetRandomAmount(const RandomSource& random) const {
    if (min == 0) return max;
    if (max == 0) return min;
    const double draw = random ? random() : 0.0;
    // A negative or NaN draw fails the comparison and counts as 0.
    const double t = draw >= 0 ? std::min(draw, 1.0) : 0.0;
    const float low = Min();
    const float high = Max();
    // With bounds 1 and 4, a draw of 0.5 gives 2.5, which rounds to 2. The clamp matters for
    // fractional bounds: between 1.2 and 1.4, a draw rounded to 1 returns 1.2.
    const double drawn = Utils::InvariantNumber::RoundHalfEven(low + (static_cast<double>(high) - low) * t);
    return std::clamp(static_cast<float>(drawn), low, high);
}

}  // namespace Meta::Quests::Configs
