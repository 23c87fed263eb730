/*
 * Builds the three section models through the factory, passes wallet changes on as its own event
 * and picks where the list opens. Balances are read from the wallet at each call and not stored,
 * so a listener woken by the event gets current numbers.
 */
#include "Meta/Shop/Models/ShopWindowModel.h"

#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Shop/Models/ChestSectionModel.h"
#include "Meta/Shop/Models/CurrencySectionModel.h"
#include "Meta/Shop/Models/OfferSectionModel.h"
#include "packages/windows/Common/ModelsFactory.h"
// What the section models are built from.
#include "Meta/Offers/Services/IOfferService.h"
#include "platform/di/SignalBus.h"

#include <stdexcept>
#include <utility>

namespace Meta::Shop::Models {

ShopWindowModel::ShopWindowModel(bool isForcedOpening, Windows::Common::ModelsFactory& modelsFactory,
                                 std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet)
    : _isForcedOpening(isForcedOpening), _wallet(std::move(wallet)) {
    if (!_wallet) throw std::invalid_argument("ShopWindowModel needs the wallet");
    Offers = modelsFactory.Create<OfferSectionModel>();
    Currency = modelsFactory.Create<CurrencySectionModel>();
    Chests = modelsFactory.Create<ChestSectionModel>();
    // Subscribed last: if a Create above throws, no handler holding this half-built object has
    // been registered.
    _walletUpdate = _wallet->OnWalletUpdate().Subscribe([this] { _onWalletUpdate.Raise(); });
}

double ShopWindowModel::GetSoftCount() const { return _wallet->GetCoinsCount(); }

double ShopWindowModel::GetHardCount() const { return _wallet->GetHardCount(); }

float ShopWindowModel::GetScrollVerticalPosition() const {
    return _isForcedOpening ? ScrollVerticalPositionTargetGems : ScrollVerticalPositionNormal;
}

void ShopWindowModel::Dispose() {
    // The section pointers are public and could have been cleared by other code, so each one is
    // tested first.
    if (Offers) Offers->Dispose();
    if (Currency) Currency->Dispose();
    if (Chests) Chests->Dispose();
    _walletUpdate.Reset();
}

}  // namespace Meta::Shop::Models
