#pragma once

#include "Meta/Offers/Configs/OfferBaseConfig.h"

#include <string>

namespace Meta::Offers::Configs {

struct NoAdsConfig final : OfferBaseConfig {
    /// Template path of the no-ads card (a NoAdsView).
    std::string noAdsViewReference;
};

}  // namespace Meta::Offers::Configs
