#pragma once

#include "platform/math/Color.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

/// Small text and number helpers shared by the game.
namespace Utils {

/// "<color=#RRGGBB>" + text + "</color>"; channels clamped to 0..1, halves to even.
std::string PaintText(std::string_view text, const engine::Color& color);

/// "HH:MM:SS" under a day; from a day on the whole days before it, "Nd HH:MM:SS"
/// (90061 -> "1d 01:01:01"). A negative span is written as "-" and the span of its magnitude.
std::string ToHourMinutesSeconds(int64_t seconds);

/// `value` clamped into minValue .. maxValue, as a fraction of that range (0 at the
/// minimum, 1 at the maximum). An empty range gives 0 rather than dividing by zero.
float NormalizeRange(float value, float minValue, float maxValue);

/// The container's field named `fieldName`, added with `initialValue` first when it
/// has none. Works with any container offering HasField, AddField and GetField.
template <class FieldsContainer, class Value>
decltype(auto) GetOrAddField(FieldsContainer& fields, const std::string& fieldName, Value initialValue) {
    if (!fields.HasField(fieldName)) fields.AddField(fieldName, std::move(initialValue));
    return fields.GetField(fieldName);
}

}  // namespace Utils
