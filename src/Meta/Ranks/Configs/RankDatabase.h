#pragma once

#include "Meta/Ranks/Configs/RankDescriptor.h"

#include <vector>

namespace Meta::Ranks::Configs {

/// Every rank's title and icon; a look-up takes the first entry of an id.
struct RankDatabase {
    std::vector<RankDescriptor> Ranks;
};

}  // namespace Meta::Ranks::Configs
