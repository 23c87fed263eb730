/*
 * Declares a command that holds a share of the currency provider and forwards coin amounts to it.
 */
#pragma once

#include "platform/di/Args.h"

#include <cstdint>
#include <memory>

namespace Meta::Data::Providers {
class PlayerCurrencyProvider;
}

namespace Meta::Shop::Commands {

/// Grants a pack line's coins.
class AddCoinsCurrencyCommand final {
public:
    using Inject = di::Args<std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider>>;
    explicit AddCoinsCurrencyCommand(std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet);

    void Execute(int32_t amount);

private:
    // Shared, so the provider lives at least as long as the command.
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> _wallet;
};

}  // namespace Meta::Shop::Commands
