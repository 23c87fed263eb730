/*
 * Answers exchange questions straight from the shared shop configuration and keeps no figures of
 * its own.
 */
#include "Meta/Shop/Services/CurrencyExchangeProvider.h"

#include "Meta/Shop/Configs/ShopConfig.h"

#include <stdexcept>

namespace Meta::Shop::Services {

CurrencyExchangeProvider::CurrencyExchangeProvider(std::shared_ptr<const Configs::ShopConfig> config)
    : _config(std::move(config)) {
    if (!_config) throw std::invalid_argument("CurrencyExchangeProvider needs the shop configuration");
}

float CurrencyExchangeProvider::GetExchangeCourse() const { return _config->CurrencyExchangeCourse; }

int32_t CurrencyExchangeProvider::GetExchangeCount(int32_t size) const {
    // Sizes must match exactly: with rows for 1 and 3, asking for 2 gives 0, not a neighbouring
    // row.
    for (const auto& conversion : _config->Conversion)
        if (conversion.Size == size) return conversion.Amount;
    return 0;
}

}  // namespace Meta::Shop::Services
