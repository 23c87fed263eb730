/*
 * Formats coloured text and time spans and scales numbers into a range, through free functions
 * that share no state. The two text functions print into fixed buffers that hold their longest
 * output, and ToByte prepares each colour channel for PaintText.
 */
#include "Utils/Utils.h"

#include "Utils/InvariantNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Utils {

namespace {

int ToByte(float component) {
    // NaN fails both comparisons in std::clamp and would come out unclamped, so it is caught first
    // and counts as 0.
    if (std::isnan(component)) return 0;
    return InvariantNumber::RoundHalfEvenToInt(std::clamp(component, 0.f, 1.f) * 255.f);
}

}  // namespace

std::string PaintText(std::string_view text, const engine::Color& color) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", ToByte(color.r), ToByte(color.g), ToByte(color.b));
    std::string result;
    // 23 is the markup around the text: 8 characters up to the #, 6 hex digits, 1 bracket and 8
    // for the closing tag.
    result.reserve(text.size() + 23);
    result.append("<color=#").append(hex).append(">").append(text).append("</color>");
    return result;
}

std::string ToHourMinutesSeconds(int64_t seconds) {
    // Magnitude as unsigned so that the most negative value has one too.
    const uint64_t total = seconds < 0 ? 0 - static_cast<uint64_t>(seconds) : static_cast<uint64_t>(seconds);
    const auto days = static_cast<unsigned long long>(total / 86400);
    // For 90061 seconds there are 25 whole hours, and 25 % 24 leaves 1 beside the one day.
    const auto hours = static_cast<unsigned long long>(total / 3600 % 24);
    const auto minutes = static_cast<unsigned long long>(total / 60 % 60);
    const auto secs = static_cast<unsigned long long>(total % 60);
    char buffer[48];
    if (days > 0)
        std::snprintf(buffer, sizeof buffer, "%s%llud %02llu:%02llu:%02llu", seconds < 0 ? "-" : "", days, hours,
                      minutes, secs);
    else
        std::snprintf(buffer, sizeof buffer, "%s%02llu:%02llu:%02llu", seconds < 0 ? "-" : "", hours, minutes, secs);
    return buffer;
}

float NormalizeRange(float value, float minValue, float maxValue) {
    // Compared one side at a time, so a reversed range cannot trip std::clamp.
    if (value < minValue)
        value = minValue;
    else if (value > maxValue)
        value = maxValue;
    const float range = maxValue - minValue;
    return range == 0.f ? 0.f : (value - minValue) / range;
}

}  // namespace Utils
