#pragma once

#include "platform/math/Color.h"

#include <cstdint>
#include <string>
#include <string_view>

/// Small text helpers shared by the UI.
namespace Utils {

/// "<color=#RRGGBB>" + text + "</color>"; channels clamped to 0..1, halves to even.
std::string PaintText(std::string_view text, const engine::Color& color);

/// "HH:MM:SS" with hours not limited to 24 (360000 -> "100:00:00"). A negative span
/// is written as "-" and the span of its magnitude.
std::string ToHourMinutesSeconds(int64_t seconds);

}  // namespace Utils
