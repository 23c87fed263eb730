#pragma once

#include <cstdint>
#include <string>

namespace Meta::Modules {

/// Rarity names by module level: 0 "COMMON" .. 4 "LEGENDARY S".
class RollRarityNames {
public:
    static constexpr int32_t Count = 5;
    /// A level at or above Count gives the last name; a negative level the first.
    static std::string ToRarityName(int32_t level);
};

}  // namespace Meta::Modules
