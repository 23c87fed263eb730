/*
 * Clamps the level into a fixed table, so level 7 reads index 4 and gives "LEGENDARY S".
 */
#include "Meta/Modules/RollRarityNames.h"

#include <algorithm>
#include <array>

namespace Meta::Modules {

std::string RollRarityNames::ToRarityName(int32_t level) {
    static constexpr std::array<const char*, Count> names{"COMMON", "RARE", "EPIC", "LEGENDARY", "LEGENDARY S"};
    return names[static_cast<size_t>(std::clamp(level, 0, Count - 1))];
}

}  // namespace Meta::Modules
