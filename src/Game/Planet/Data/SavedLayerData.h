#pragma once

#include "Game/Planet/Data/SavedBlockTRS.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Game::Planet::Data {

/// One baked ring of blocks of one block kind.
struct SavedLayerData {
    int32_t config = 0;        // BlockConfig id of every block of the layer
    std::string layerTexture;  // sprite drawn by every block of the layer
    std::vector<SavedBlockTRS> blocksTRSData;
    float radius = 0.f;
};

}  // namespace Game::Planet::Data
