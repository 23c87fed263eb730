#pragma once

#include "Game/Planet/Data/SavedLayerData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Game::Planet::Data {

/// A baked level ("levels/<planet id>"): what the planet creator holds at run time.
struct LevelLayout {
    std::string planetId;
    float textureSize = 32.f;
    float blockDesiredSize = 0.34f;
    float blockAddRotation = 270.f;
    float coreSize = 1.5f;
    int32_t coreConfig = 0;  // BlockConfig id of the core
    /// Highest block centre y: the planet radius the ship and mothership spawn above.
    float maxY = 0.f;
    /// Farthest extent of any block sprite from the core.
    float outerRadius = 0.f;
    /// Stored layers, outermost first.
    std::vector<SavedLayerData> layers;

    std::size_t BlockCount() const {
        std::size_t n = 0;
        for (const auto& layer : layers) n += layer.blocksTRSData.size();
        return n;
    }
};

}  // namespace Game::Planet::Data
