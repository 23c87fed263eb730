#pragma once

#include <cstdint>

namespace ecs {

/// An entity is an index into its world; the world keeps a generation per index
/// so that a recycled index can be told apart (see PackedEntity).
using Entity = std::int32_t;

inline constexpr Entity NullEntity = -1;

}  // namespace ecs
