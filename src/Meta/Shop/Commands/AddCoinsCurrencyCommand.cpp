/*
 * Adds coins through the shared wallet provider; the null check at construction lets Execute use
 * the wallet without testing it.
 */
#include "Meta/Shop/Commands/AddCoinsCurrencyCommand.h"

#include "Meta/Data/Providers/PlayerCurrencyProvider.h"

#include <stdexcept>
#include <utility>

namespace Meta::Shop::Commands {

AddCoinsCurrencyCommand::AddCoinsCurrencyCommand(std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet)
    : _wallet(std::move(wallet)) {
    if (!_wallet) throw std::invalid_argument("AddCoinsCurrencyCommand needs the wallet");
}

// The amount is passed on unchecked.
void AddCoinsCurrencyCommand::Execute(int32_t amount) { _wallet->AddCoins(amount); }

}  // namespace Meta::Shop::Commands
