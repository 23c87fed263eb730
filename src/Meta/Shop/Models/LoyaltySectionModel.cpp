/*
 * Reports the hard currency spent, read from the transaction history on each call, and forwards
 * the history's updates as its own event.
 */
#include "Meta/Shop/Models/LoyaltySectionModel.h"

#include "Meta/Shop/Services/TransactionHistory.h"

#include <stdexcept>

namespace Meta::Shop::Models {

LoyaltySectionModel::LoyaltySectionModel(std::shared_ptr<Services::TransactionHistory> history)
    : _history(std::move(history)) {
    if (!_history) throw std::invalid_argument("LoyaltySectionModel needs the transaction history");
    _historyUpdate = _history->OnUpdate().Subscribe([this] { _onTransactionHistoryUpdate.Raise(); });
}

int32_t LoyaltySectionModel::HardCurrencySpent() const { return _history->GetHardCurrencySpent(); }

void LoyaltySectionModel::Dispose() {
    // The callback captures `this`, so the subscription has to end before the model does.
    _historyUpdate.Reset();
    BaseWindowModel::Dispose();
}

}  // namespace Meta::Shop::Models
