#pragma once

#include <cstdint>

namespace Game::Planet::Data {

/// Names block `blockIndex` of the layer at `layerIndex` of the layers sorted by
/// LayerSortOrder (not the stored order).
struct NeighborData {
    int32_t layerIndex = 0;
    int32_t blockIndex = 0;

    bool operator==(const NeighborData&) const = default;
};

}  // namespace Game::Planet::Data
