#pragma once

#include "Meta/Chests/RarityId.h"

#include <cstdint>

namespace Meta::Chests::Configs {

/// On opening number `OpeningsNumberRequired` the content comes from the group of `Rarity`.
struct GuaranteedContent {
    RarityId Rarity = RarityId::Common;
    int32_t OpeningsNumberRequired = 0;
};

}  // namespace Meta::Chests::Configs
