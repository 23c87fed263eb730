#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Meta::Shop::Configs {

/// One exchange card size and the hard currency it takes.
struct ConversionDescriptor {
    int32_t Size = 0;
    int32_t Amount = 0;
};

/// The bonus shown on a catalogue pack's card.
struct CurrencyPackageProfitInfo {
    std::string packageId;
    int32_t profitValue = 0;
};

/// The shop's tuning.
class ShopConfig {
public:
    /// Hard currency of the rewarded-video pack.
    int32_t CurrencyCountForRV = 10;
    /// Seconds the rewarded-video pack cools down after it was taken.
    float CurrencyForRVCooldown = 10;
    /// Coins per unit of hard currency.
    float CurrencyExchangeCourse = 2;
    std::vector<ConversionDescriptor> Conversion;
    std::vector<CurrencyPackageProfitInfo> CurrencyPackageProfitInfos;

    /// The bonus of the first entry of that package, or 0.
    int32_t GetProfitForCurrencyPackage(std::string_view packageId) const;
};

}  // namespace Meta::Shop::Configs
