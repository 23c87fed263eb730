/*
 * Adds hard currency through the shared wallet provider; a null wallet is rejected at
 * construction, so Execute does not test for it.
 */
#include "Meta/Shop/Commands/AddHardCurrencyCommand.h"

#include "Meta/Data/Providers/PlayerCurrencyProvider.h"

#include <stdexcept>
#include <utility>

namespace Meta::Shop::Commands {

AddHardCurrencyCommand::AddHardCurrencyCommand(std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet)
    : _wallet(std::move(wallet)) {
    if (!_wallet) throw std::invalid_argument("AddHardCurrencyCommand needs the wallet");
}

// The amount is passed on unchecked.
void AddHardCurrencyCommand::Execute(int32_t amount) { _wallet->AddHard(amount); }

}  // namespace Meta::Shop::Commands
