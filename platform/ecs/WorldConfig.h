#pragma once

#include <cstddef>

namespace ecs {

/// Initial sizes of a world's tables. They only save reallocations: every table
/// grows past them when needed.
struct WorldConfig {
    std::size_t Entities = 256;
    std::size_t RecycledEntities = 128;
    std::size_t Aspects = 4;
    std::size_t Pools = 64;
};

}  // namespace ecs
