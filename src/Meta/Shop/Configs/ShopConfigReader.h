#pragma once

#include "Meta/Shop/Configs/ShopConfig.h"

#include <string>

namespace engine {
class DataAsset;
}

namespace Meta::Shop::Configs {

/// Reads "configs/shop/ShopConfig.json": {"CurrencyCountForRV", "CurrencyForRVCooldown",
/// "CurrencyExchangeCourse", "Conversion": [{"Size", "Amount"}], "CurrencyPackageProfitInfos":
/// [{"packageId", "profitValue"}]}; a missing value keeps its default.
class ShopConfigReader {
public:
    static constexpr const char* AssetPath = "configs/shop/ShopConfig";

    /// Throws engine::DataAssetError for a negative amount, cooldown or course.
    static ShopConfig FromAsset(const engine::DataAsset& asset);
    static ShopConfig Load(const std::string& path = AssetPath);
};

}  // namespace Meta::Shop::Configs
