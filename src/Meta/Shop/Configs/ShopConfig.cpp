/*
 * Finds a pack's bonus by scanning the configured list in order, comparing ids exactly, case
 * included.
 */
#include "Meta/Shop/Configs/ShopConfig.h"

namespace Meta::Shop::Configs {

int32_t ShopConfig::GetProfitForCurrencyPackage(std::string_view packageId) const {
    for (const auto& info : CurrencyPackageProfitInfos)
        if (info.packageId == packageId) return info.profitValue;
    return 0;
}

}  // namespace Meta::Shop::Configs
