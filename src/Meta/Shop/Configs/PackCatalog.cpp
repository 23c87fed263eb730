/*
 * Finds packs by exact bundle id.
 */
#include "Meta/Shop/Configs/PackCatalog.h"

namespace Meta::Shop::Configs {

std::shared_ptr<const CatalogPackage> PackCatalog::GetPackage(std::string_view key) const {
    // Null entries are skipped; the scan is linear, in list order.
    for (const auto& package : packages)
        if (package && package->bundleId == key) return package;
    return nullptr;
}

}  // namespace Meta::Shop::Configs
