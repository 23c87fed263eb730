#pragma once

#include "Meta/Offers/Configs/OfferConfigs.h"

#include <string>

namespace engine {
class DataAsset;
}

namespace Meta::Offers::Configs {

/// Reads "configs/offers/OfferConfigs.json": {"showPopupCooldownInSeconds", "offers": [{"kind":
/// "Bundle"|"NoAds", "offerId", "packKey", "hasDurationTime", "durationTimeInSeconds", and for a
/// bundle "bundleViewReference", "bundleName", "hasOpenTalentCondition", "openTalentId",
/// "openTalentCount", "gameSessionCount", "outOfFuelCount"; for no-ads "noAdsViewReference"}]}.
class OfferConfigsReader {
public:
    static constexpr const char* AssetPath = "configs/offers/OfferConfigs";

    /// Throws engine::DataAssetError for an unknown kind or offer id, an empty pack key or a
    /// negative duration.
    static OfferConfigs FromAsset(const engine::DataAsset& asset);
    static OfferConfigs Load(const std::string& path = AssetPath);
};

}  // namespace Meta::Offers::Configs
