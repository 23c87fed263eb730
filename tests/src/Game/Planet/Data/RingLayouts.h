#pragma once

#include "Game/Planet/Data/LayerSortOrder.h"
#include "Game/Planet/Data/LevelLayout.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Tests {

/// Stored layers of the given block counts, each a closed ring; block i of stored
/// layer s is linked up to block i of stored layer s-1 when both exist. Layer
/// indices of the records follow `order` (sorted index -> stored index), the
/// shared sort order when empty.
inline Game::Planet::Data::LevelLayout RingLayout(const std::vector<int>& counts, std::vector<std::size_t> order = {}) {
    using namespace Game::Planet::Data;
    LevelLayout layout;
    layout.planetId = "t";
    std::vector<std::size_t> sizes(counts.begin(), counts.end());
    if (order.empty()) order = LayerSortOrder::Of(sizes);
    std::vector<int32_t> sortedOf(counts.size());
    for (std::size_t s = 0; s < order.size(); ++s) sortedOf[order[s]] = static_cast<int32_t>(s);
    for (std::size_t s = 0; s < counts.size(); ++s) {
        SavedLayerData layer;
        layer.config = static_cast<int32_t>(s + 1);
        layer.layerTexture = "blocks/test";
        layer.radius = 10.f - static_cast<float>(s);
        int n = counts[s];
        for (int i = 0; i < n; ++i) {
            SavedBlockTRS block;
            block.pos = {static_cast<float>(i) * 0.25f, layer.radius, 0.f};
            block.leftNeighbor = {sortedOf[s], (i + 1) % n};
            block.rightNeighbor = {sortedOf[s], (i + n - 1) % n};
            if (s > 0 && i < counts[s - 1]) block.upperNeighbors.push_back({sortedOf[s - 1], i});
            if (s + 1 < counts.size() && i < counts[s + 1]) block.lowerNeighbors.push_back({sortedOf[s + 1], i});
            layer.blocksTRSData.push_back(block);
        }
        layout.layers.push_back(layer);
    }
    return layout;
}

}  // namespace Tests
