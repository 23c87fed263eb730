#pragma once

#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Meta::Shop::Configs {
class PackCatalog;
class ShopConfig;
}  // namespace Meta::Shop::Configs

namespace Meta::Shop::Services {

/// The amounts and bonuses the currency pack cards show.
class CurrencyPackProvider final {
public:
    using Interfaces = di::Interfaces<>;
    using Inject = di::Args<std::shared_ptr<Configs::ShopConfig>, std::shared_ptr<Configs::PackCatalog>>;
    CurrencyPackProvider(std::shared_ptr<const Configs::ShopConfig> config,
                         std::shared_ptr<const Configs::PackCatalog> catalog);

    int32_t GetCountForRVPack() const;
    /// The amount of the package's first line; 0 for a package that is missing or empty.
    int32_t GetCountForPackage(const std::string& packageId) const;
    int32_t GetProfitForPackage(const std::string& packageId) const;

private:
    std::shared_ptr<const Configs::ShopConfig> _config;
    std::shared_ptr<const Configs::PackCatalog> _catalog;
};

}  // namespace Meta::Shop::Services
