#pragma once

#include "Meta/Offers/Configs/OfferBaseConfig.h"

#include <cstdint>
#include <string>

namespace Meta::Offers::Configs {

struct BundleConfig final : OfferBaseConfig {
    /// Template path of the bundle's card (a BundleView).
    std::string bundleViewReference;
    std::string bundleName;
    // Authored conditions that no rule reads yet.
    bool hasOpenTalentCondition = false;
    std::string openTalentId;
    int32_t openTalentCount = 0;
    int32_t gameSessionCount = 0;
    int32_t outOfFuelCount = 0;
};

}  // namespace Meta::Offers::Configs
