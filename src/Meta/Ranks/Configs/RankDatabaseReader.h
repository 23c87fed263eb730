#pragma once

#include "Meta/Ranks/Configs/RankDatabase.h"

#include <string>

namespace engine {
class DataAsset;
}

namespace Meta::Ranks::Configs {

/// Reads "configs/ranks/RankDatabase.json": {"Ranks": [{"Id", "Name", "Icon"}]}, in list order.
class RankDatabaseReader {
public:
    static constexpr const char* AssetPath = "configs/ranks/RankDatabase";

    /// Throws engine::DataAssetError for an unknown rank id or an unknown key.
    static RankDatabase FromAsset(const engine::DataAsset& asset);
    static RankDatabase Load(const std::string& path = AssetPath);
    /// The shipped asset, read once per assets folder.
    static const RankDatabase& Shipped();
};

}  // namespace Meta::Ranks::Configs
