#pragma once

#include "Game/Planet/Data/LevelLayout.h"

#include <cstddef>
#include <vector>

namespace Game::Planet::Data {

/// The order in which neighbour records count layers: most blocks first, equal
/// counts by stored index. The run-time sort and the baker both use this, so
/// layers of equal size cannot swap between bake and build.
class LayerSortOrder {
public:
    /// Stored layer indices in sorted order: result[sortedIndex] = storedIndex.
    static std::vector<std::size_t> Of(const std::vector<std::size_t>& blockCounts);
    static std::vector<std::size_t> Of(const LevelLayout& layout);
};

}  // namespace Game::Planet::Data
