/*
 * Looks up the figures for currency packs: the rewarded-video amount and the profit come from the
 * shop configuration, the package amount from the catalogue. Both sources are required at
 * construction, so the lookups use them unchecked.
 */
#include "Meta/Shop/Services/CurrencyPackProvider.h"

#include "Meta/Shop/Configs/PackCatalog.h"
#include "Meta/Shop/Configs/ShopConfig.h"

#include <stdexcept>

namespace Meta::Shop::Services {

CurrencyPackProvider::CurrencyPackProvider(std::shared_ptr<const Configs::ShopConfig> config,
                                           std::shared_ptr<const Configs::PackCatalog> catalog)
    : _config(std::move(config)), _catalog(std::move(catalog)) {
    if (!_config || !_catalog)
        throw std::invalid_argument("CurrencyPackProvider needs the shop configuration and the product catalogue");
}

int32_t CurrencyPackProvider::GetCountForRVPack() const { return _config->CurrencyCountForRV; }

int32_t CurrencyPackProvider::GetCountForPackage(const std::string& packageId) const {
    const auto package = _catalog->GetPackage(packageId);
    // Only the first line counts: amounts of 100 and 5 give 100. The package is tested before its
    // content is read.
    return package && !package->content.empty() ? package->content.front().amount : 0;
}

int32_t CurrencyPackProvider::GetProfitForPackage(const std::string& packageId) const {
    return _config->GetProfitForCurrencyPackage(packageId);
}

}  // namespace Meta::Shop::Services
