#pragma once

#include <cstdint>
#include <string>

namespace Windows::Transitions {

enum class TransitionType : std::int32_t { None = 0, Move = 1, Fade = 2, Scale = 3, MoveToPoint = 4, Block = 5 };

/// The value's name, or its number for a value outside the enumeration.
std::string ToString(TransitionType type);

}  // namespace Windows::Transitions
