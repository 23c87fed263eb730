#pragma once

#include "Game/Planet/Data/NeighborData.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <vector>

namespace Game::Planet::Data {

/// One baked block: world placement, sprite scale and neighbour records.
struct SavedBlockTRS {
    engine::Vector3 pos;
    float scale = 1.f;
    engine::Quaternion rot;
    NeighborData leftNeighbor;
    NeighborData rightNeighbor;
    std::vector<NeighborData> upperNeighbors;  // towards the surface
    std::vector<NeighborData> lowerNeighbors;  // towards the core
};

}  // namespace Game::Planet::Data
