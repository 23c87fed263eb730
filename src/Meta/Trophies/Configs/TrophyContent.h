#pragma once

#include "Meta/Offers/OfferId.h"

#include <cstdint>
#include <string>

namespace Meta::Trophies::Configs {

/// What collecting a trophy grants; each value counts only when its flag is set.
struct TrophyContent {
    bool IncludeHardCurrency = false;
    bool IncludeSoftCurrency = false;
    bool IncludeModule = false;
    bool IncludeChest = false;
    /// Grants nothing by itself: the trophy window ties the trophy to the offer.
    bool IncludeOffer = false;
    int32_t HardCurrency = 0;
    double SoftCurrency = 0;
    std::string ModuleId;
    std::string ChestId;
    Offers::OfferId OfferId = Offers::OfferId::Unknown;

    /// The card's text: "HardCurrency: 20 + ChestId: chest_1 + " (the trailing " + " stays),
    /// set parts only, in field order; "" when nothing is set.
    std::string ToString() const;

    bool operator==(const TrophyContent&) const = default;
};

}  // namespace Meta::Trophies::Configs
