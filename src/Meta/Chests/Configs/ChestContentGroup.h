#pragma once

#include "Meta/Chests/Configs/ChestContent.h"
#include "Meta/Chests/RarityId.h"

#include <vector>

namespace Meta::Chests::Configs {

/// Contents of one rarity and the chance (a fraction) of drawing from them.
struct ChestContentGroup {
    RarityId Rarity = RarityId::Common;
    float Chance = 0;
    std::vector<ChestContent> Content;
};

}  // namespace Meta::Chests::Configs
