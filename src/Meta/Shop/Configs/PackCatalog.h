#pragma once

#include "Meta/Shop/Configs/CatalogPackage.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Meta::Shop::Configs {

/// The product catalogue: every pack the shop and the offers can grant.
class PackCatalog {
public:
    std::vector<std::shared_ptr<CatalogPackage>> packages;

    /// The first pack whose bundle id is `key`, or null.
    std::shared_ptr<const CatalogPackage> GetPackage(std::string_view key) const;
};

}  // namespace Meta::Shop::Configs
