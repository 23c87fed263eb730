#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Meta::Trophies::Configs {

/// One level of the trophy track: completing its experience opens its trophy.
struct TrophyDescriptor {
    std::string Id;
    int32_t Level = 0;
    int32_t Experience = 0;
};

/// The trophy track's levels; the list index is the saved level index.
struct TrophiesConfig {
    std::vector<TrophyDescriptor> Levels;
};

}  // namespace Meta::Trophies::Configs
