#pragma once

#include "Meta/Offers/Configs/OfferBaseConfig.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Meta::Offers::Configs {

/// Every offer's config and the cooldown of the forced offer popup.
class OfferConfigs {
public:
    std::vector<std::shared_ptr<OfferBaseConfig>> offerBaseConfigs;
    int32_t showPopupCooldownInSeconds = 0;

    /// The first config of that offer; throws "Not found cfg by offer id : <name>" when none.
    std::shared_ptr<OfferBaseConfig> GetOfferBaseConfig(OfferId id) const;
    /// The same, or null.
    std::shared_ptr<OfferBaseConfig> FindOfferBaseConfig(OfferId id) const;
};

}  // namespace Meta::Offers::Configs
