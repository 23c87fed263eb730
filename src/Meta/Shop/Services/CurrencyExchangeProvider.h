#pragma once

#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <cstdint>
#include <memory>

namespace Meta::Shop::Configs {
class ShopConfig;
}

namespace Meta::Shop::Services {

/// The exchange of hard currency into coins: the course and the hard currency of each card size.
class CurrencyExchangeProvider final {
public:
    using Interfaces = di::Interfaces<>;
    using Inject = di::Args<std::shared_ptr<Configs::ShopConfig>>;
    explicit CurrencyExchangeProvider(std::shared_ptr<const Configs::ShopConfig> config);

    float GetExchangeCourse() const;
    /// The hard currency of the first conversion of that size; 0 when there is none.
    int32_t GetExchangeCount(int32_t size) const;

private:
    std::shared_ptr<const Configs::ShopConfig> _config;
};

}  // namespace Meta::Shop::Services
