#pragma once

#include <cstdint>
#include <string>

namespace Windows::Transitions {

enum class TransitionDirection : std::int32_t { Left = 0, Top = 1, Right = 2, Bottom = 3, Center = 4 };

/// The value's name, or its number for a value outside the enumeration.
std::string ToString(TransitionDirection direction);

}  // namespace Windows::Transitions
