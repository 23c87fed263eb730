#pragma once

#include "Meta/Talents/Configs/TalentPriceData.h"
#include "Meta/Talents/SkipButtonType.h"

#include <string>
#include <vector>

namespace Meta::Talents::Services {

/// The priced missing resources of one node's next level.
struct SkipTalentOffer {
    std::string talentId;
    SkipButtonType type = SkipButtonType::None;
    double hardPrice = 0;
    /// Coins the level asks on top; they are never skipped.
    double coinsPrice = 0;
    std::vector<Configs::TalentPriceData> missingResources;
};

}  // namespace Meta::Talents::Services
