#pragma once

#include "Meta/Chests/Configs/ChestContentGroup.h"
#include "Meta/Chests/Configs/GuaranteedContent.h"
#include "Meta/Chests/TierId.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace Meta::Chests::Configs {

struct ChestConfig {
    std::string Id;
    TierId Tier = TierId::Rare;
    /// Hard currency for one opening without an owned chest.
    int32_t Price = 0;
    int32_t PriceForBundle = 0;
    /// Seconds of cooldown after an opening for a rewarded video.
    float RVCooldown = 0;
    std::vector<ChestContentGroup> Groups;
    std::vector<GuaranteedContent> Guarantees;

    bool HasGuarantees() const { return !Guarantees.empty(); }
    /// The largest requirement; 0 without guarantees.
    int32_t MaxGuarantee() const {
        int32_t max = 0;
        for (const auto& g : Guarantees) max = std::max(max, g.OpeningsNumberRequired);
        return max;
    }
};

}  // namespace Meta::Chests::Configs
