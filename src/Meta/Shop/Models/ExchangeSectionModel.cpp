/*
 * Answers what an exchange card costs and yields. The exchange provider supplies the course and
 * the hard currency for a card size, and the wallet supplies the balance. Balance and coin result
 * both pass through ToInt, so fractions are cut off, not rounded.
 */
#include "Meta/Shop/Models/ExchangeSectionModel.h"

#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Shop/Extensions/ShopExtensions.h"
#include "Meta/Shop/Services/CurrencyExchangeProvider.h"

#include <stdexcept>

namespace Meta::Shop::Models {

ExchangeSectionModel::ExchangeSectionModel(std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet,
                                           std::shared_ptr<Services::CurrencyExchangeProvider> exchange)
    : _wallet(std::move(wallet)), _exchange(std::move(exchange)) {
    if (!_wallet || !_exchange) throw std::invalid_argument("ExchangeSectionModel needs the wallet and the exchange");
    _walletUpdate = _wallet->OnWalletUpdate().Subscribe([this] { _onWalletUpdate.Raise(); });
}

int32_t ExchangeSectionModel::HardCurrencyBalance() const {
    return Extensions::ShopExtensions::ToInt(_wallet->GetHardCount());
}
float ExchangeSectionModel::HardCurrencyCourse() const { return _exchange->GetExchangeCourse(); }
int32_t ExchangeSectionModel::GetHardCurrencyToExchange(int32_t size) const {
    return _exchange->GetExchangeCount(size);
}

int32_t ExchangeSectionModel::GetSoftCurrencyResult(int32_t size) const {
    // A course of 1.5 and 5 units of hard currency make 7.5, which ends as 7 coins. A float holds
    // whole numbers exactly only up to 16777216, so larger results may be slightly off.
    const float coins = HardCurrencyCourse() * static_cast<float>(GetHardCurrencyToExchange(size));
    return Extensions::ShopExtensions::ToInt(coins);
}

void ExchangeSectionModel::Dispose() {
    // Stops the forwarding of wallet updates before the base class is disposed.
    _walletUpdate.Reset();
    BaseWindowModel::Dispose();
}

}  // namespace Meta::Shop::Models
