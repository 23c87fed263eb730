#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace SaveSystem {

/// A value as the preference store keeps it: nothing (leave the key as it is), text,
/// a whole number or a floating-point number.
using PrefsValue = std::variant<std::monostate, std::string, std::int32_t, float>;

}  // namespace SaveSystem
