/*
 * Sorts layer indices by block count without moving the layers themselves; the layout overload
 * gathers the counts and hands them to the other.
 */
#include "Game/Planet/Data/LayerSortOrder.h"

#include <algorithm>
#include <numeric>

namespace Game::Planet::Data {

std::vector<std::size_t> LayerSortOrder::Of(const std::vector<std::size_t>& blockCounts) {
    std::vector<std::size_t> order(blockCounts.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Stability decides ties by stored index: counts {3, 5, 3} give {1, 0, 2}. A plain sort could
    // swap the two equal layers.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return blockCounts[a] > blockCounts[b]; });
    return order;
}

std::vector<std::size_t> LayerSortOrder::Of(const LevelLayout& layout) {
    std::vector<std::size_t> counts;
    counts.reserve(layout.layers.size());
    for (const auto& layer : layout.layers) counts.push_back(layer.blocksTRSData.size());
    return Of(counts);
}

}  // namespace Game::Planet::Data
