#pragma once

#include "packages/windows/Common/BaseWindowModel.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"

#include <cstdint>
#include <memory>

namespace Meta::Data::Providers {
class PlayerCurrencyProvider;
}
namespace Meta::Shop::Services {
class CurrencyExchangeProvider;
}

namespace Meta::Shop::Models {

/// The exchange cards: the balance, the course and each size's hard currency.
class ExchangeSectionModel final : public Windows::Common::BaseWindowModel {
public:
    using Inject = di::Args<std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider>,
                            std::shared_ptr<Services::CurrencyExchangeProvider>>;
    ExchangeSectionModel(std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet,
                         std::shared_ptr<Services::CurrencyExchangeProvider> exchange);

    int32_t HardCurrencyBalance() const;
    float HardCurrencyCourse() const;
    int32_t GetHardCurrencyToExchange(int32_t size) const;
    /// The coins a card of that size shows and grants: the course times its hard currency
    /// in single precision, made an int.
    int32_t GetSoftCurrencyResult(int32_t size) const;

    void Dispose() override;

    core::Event<>& OnWalletUpdate() { return _onWalletUpdate; }

private:
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> _wallet;
    std::shared_ptr<Services::CurrencyExchangeProvider> _exchange;
    core::Event<> _onWalletUpdate;
    core::Subscription _walletUpdate;
};

}  // namespace Meta::Shop::Models
