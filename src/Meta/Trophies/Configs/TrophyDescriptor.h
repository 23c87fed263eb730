#pragma once

#include "Meta/Ranks/RankId.h"
#include "Meta/Trophies/Configs/TrophyContent.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Meta::Trophies::Configs {

/// One level of the trophy track: completing its experience opens its trophy. Two
/// descriptors are the same trophy when their ids are equal.
struct TrophyDescriptor {
    std::string Id;
    int32_t Level = 0;
    int32_t Experience = 0;
    /// The trophy's sprite.
    std::string Icon;
    /// The rank of a player who stands in this level; Unknown for the empty descriptor.
    Ranks::RankId Rank = Ranks::RankId::Unknown;
    TrophyContent Content;

    /// Every field zero or empty: what failed look-ups give.
    static const TrophyDescriptor& Empty() {
        static const TrophyDescriptor empty;
        return empty;
    }

    bool operator==(const TrophyDescriptor& other) const { return Id == other.Id; }
    std::size_t Hash() const;
};

}  // namespace Meta::Trophies::Configs
