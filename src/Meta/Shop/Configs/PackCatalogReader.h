#pragma once

#include "Meta/Shop/Configs/PackCatalog.h"

#include <string>

namespace engine {
class DataAsset;
}

namespace Meta::Shop::Configs {

/// Reads "configs/shop/PackCatalog.json":
/// {"packages": [{"name", "bundleId", "icon", "content": [{"type", "amount"}]}]}.
class PackCatalogReader {
public:
    static constexpr const char* AssetPath = "configs/shop/PackCatalog";

    /// Throws engine::DataAssetError for an empty or repeated bundle id or a line without a type.
    static PackCatalog FromAsset(const engine::DataAsset& asset);
    static PackCatalog Load(const std::string& path = AssetPath);
};

}  // namespace Meta::Shop::Configs
