#pragma once

#include "Meta/Offers/OfferId.h"

#include <cstdint>
#include <string>

namespace Meta::Offers::Configs {

/// What every offer is configured with.
struct OfferBaseConfig {
    virtual ~OfferBaseConfig() = default;

    bool hasDurationTime = false;
    int32_t durationTimeInSeconds = 0;
    OfferId offerId = OfferId::Unknown;
    /// The offer's pack in the product catalogue; also keys its countdown and its entry
    /// among the obtained offers.
    std::string packKey;
};

}  // namespace Meta::Offers::Configs
