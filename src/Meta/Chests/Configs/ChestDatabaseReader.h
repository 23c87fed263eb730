#pragma once

#include "Meta/Chests/Configs/ChestDatabase.h"

#include <string>

namespace engine {
class DataAsset;
}

namespace Meta::Chests::Configs {

/// Reads "configs/chests/ChestDatabase.json":
/// {"indicatorTimer", "Chests": [{"Id", "Tier", "Price", "PriceForBundle", "RVCooldown",
///  "Groups": [{"Rarity", "Chance", "Content": [{"ContentType", "SoftCurrencyAmount",
///  "HardCurrencyAmount", "ModuleType", "ShuttleStars"}]}],
///  "Guarantees": [{"Rarity", "OpeningsNumberRequired"}]}]}.
class ChestDatabaseReader {
public:
    static constexpr const char* AssetPath = "configs/chests/ChestDatabase";

    /// Throws engine::DataAssetError for a repeated id, an empty group, a negative price,
    /// a chance outside 0..1, chances that do not add up to 1, or a guarantee whose
    /// rarity has no group or whose opening number is below 1.
    static ChestDatabase FromAsset(const engine::DataAsset& asset);
    static ChestDatabase Load(const std::string& path = AssetPath);
};

}  // namespace Meta::Chests::Configs
