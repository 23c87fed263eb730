#pragma once

#include "Meta/Shop/Configs/PackageContent.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Meta::Shop::Configs {

/// A pack of the product catalogue, keyed by its bundle id.
struct CatalogPackage {
    std::string name;
    std::string bundleId;
    /// Sprite resource name.
    std::string icon;
    std::vector<PackageContent> content;

    /// The amount of the first line of that type, or 0.
    int32_t GetCountFromContentType(std::string_view contentType) const;
    /// The type of the first line; empty for a pack without lines.
    std::string GetFirstItemType() const;
};

}  // namespace Meta::Shop::Configs
