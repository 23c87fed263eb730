#pragma once

#include "Ecs/BaseEcsComponentsData.h"
#include "Meta/Talents/Configs/TalentPriceData.h"

#include <memory>
#include <string>
#include <vector>

namespace Meta::Talents::Configs {

/// One level of a talent node: its price and what it contributes on top of the
/// node's lower levels.
struct TalentNodeLevelData {
    double coinsPrice = 0;
    std::string fullText = "FULL TALENT TEXT";
    std::vector<TalentPriceData> resourcePrice;
    /// Null when the level contributes no components.
    std::shared_ptr<const ::Ecs::BaseEcsComponentsData> EcsComponents;
};

}  // namespace Meta::Talents::Configs
