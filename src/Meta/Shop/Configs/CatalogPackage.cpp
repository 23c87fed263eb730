/*
 * Answers questions about a pack's content lines.
 */
#include "Meta/Shop/Configs/CatalogPackage.h"

namespace Meta::Shop::Configs {

int32_t CatalogPackage::GetCountFromContentType(std::string_view contentType) const {
    // The first match wins: coin lines of 100 and 50 give 100, not 150.
    for (const auto& line : content)
        if (line.type == contentType) return line.amount;
    return 0;
}

std::string CatalogPackage::GetFirstItemType() const { return content.empty() ? std::string() : content.front().type; }

}  // namespace Meta::Shop::Configs
