/*
 * Pairs a figure for hard currency spent with an event that tells listeners to read it again. The
 * event carries no value, so a listener calls HardCurrencySpent itself.
 */
#pragma once

#include "packages/windows/Common/BaseWindowModel.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"

#include <cstdint>
#include <memory>

namespace Meta::Shop::Services {
class TransactionHistory;
}

namespace Meta::Shop::Models {

/// The total of hard currency spent.
class LoyaltySectionModel final : public Windows::Common::BaseWindowModel {
public:
    using Inject = di::Args<std::shared_ptr<Services::TransactionHistory>>;
    explicit LoyaltySectionModel(std::shared_ptr<Services::TransactionHistory> history);

    int32_t HardCurrencySpent() const;
    void Dispose() override;

    core::Event<>& OnTransactionHistoryUpdate() { return _onTransactionHistoryUpdate; }

private:
    std::shared_ptr<Services::TransactionHistory> _history;
    core::Event<> _onTransactionHistoryUpdate;
    // Members are destroyed in reverse order, so this subscription goes before the event declared
    // above it.
    core::Subscription _historyUpdate;
};

}  // namespace Meta::Shop::Models
