#pragma once

#include "Meta/Trophies/Configs/TrophiesConfig.h"

#include <string>

namespace engine {
class DataAsset;
}

namespace Meta::Trophies::Configs {

/// Reads "configs/trophies/TrophiesConfig.json": {"TrophiesInWindowLimit", "Levels": [{"Id",
/// "Level", "Experience", "Icon", "Rank", "Content": {"HardCurrency", "SoftCurrency",
/// "ModuleId", "ChestId", "OfferId"}}]}. A content value that is present sets its flag. The
/// card of the trophy window is the game's card template.
class TrophiesConfigReader {
public:
    static constexpr const char* AssetPath = "configs/trophies/TrophiesConfig";

    /// Throws engine::DataAssetError for an empty level list, a repeated or empty id, an
    /// experience below 1, an unknown rank or offer, or a negative amount.
    static TrophiesConfig FromAsset(const engine::DataAsset& asset);
    static TrophiesConfig Load(const std::string& path = AssetPath);
    /// The shipped asset, read once per assets folder.
    static const TrophiesConfig& Shipped();
};

}  // namespace Meta::Trophies::Configs
