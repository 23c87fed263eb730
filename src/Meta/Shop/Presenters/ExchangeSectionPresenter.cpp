/*
 * Draws the exchange cards and carries out their trades of hard currency, or a watched video, for
 * coins. Drawing and trading both ask the model for the amounts by card size. A hard currency
 * trade is settled at once and a video trade in the ad's callback. The section redraws when the
 * model reports a wallet update.
 */
#include "Meta/Shop/Presenters/ExchangeSectionPresenter.h"

#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "packages/ads/IAdsService.h"

#include <stdexcept>
#include <utility>

namespace Meta::Shop::Presenters {

using Data::ConversionType;

ExchangeSectionPresenter::ExchangeSectionPresenter(
    std::shared_ptr<Models::ExchangeSectionModel> model, View::ExchangeSection* section,
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet, std::shared_ptr<Ads::IAdsService> ads)
    : SectionPresenter(std::move(model), section), _wallet(std::move(wallet)), _ads(std::move(ads)) {
    if (!_wallet || !_ads) throw std::invalid_argument("ExchangeSectionPresenter needs the wallet and the ads");
}

void ExchangeSectionPresenter::SubscribeToEvents() {
    if (auto* section = Section.Get())
        for (const auto& handle : section->Converters)
            if (auto* card = handle.Get())
                _requests.push_back(card->OnExchangeRequested().Subscribe(
                    [this](View::ExchangeCard& requested) { ExchangeRequestHandler(requested); }));
    _walletUpdate = Model->OnWalletUpdate().Subscribe([this] { UpdateSection(); });
}

void ExchangeSectionPresenter::UnsubscribeFromEvents() {
    _requests.clear();
    _walletUpdate.Reset();
}

void ExchangeSectionPresenter::UpdateSection() {
    auto* section = Section.Get();
    if (!section) return;
    for (const auto& handle : section->Converters) {
        auto* card = handle.Get();
        if (!card) continue;
        const int32_t hard = Model->GetHardCurrencyToExchange(card->Size());
        card->SetHardCurrency(hard);
        card->SetSoftCurrency(Model->GetSoftCurrencyResult(card->Size()));
        // Locks a card whose hard currency price exceeds the balance: at a price of 100, a balance
        // of 99 locks it and 100 does not. Video cards stay open because they cost no hard
        // currency.
        card->Lock(card->ConversionType() != ConversionType::ForAds && Model->HardCurrencyBalance() < hard);
    }
}

void ExchangeSectionPresenter::ExchangeRequestHandler(View::ExchangeCard& card) {
    const int32_t amount = Model->GetHardCurrencyToExchange(card.Size());
    // What the card shows, to the coin; a card that shows none moves nothing.
    const int32_t coins = Model->GetSoftCurrencyResult(card.Size());
    if (coins <= 0) return;
    switch (card.ConversionType()) {
        case ConversionType::ForHardCurrency:
            // Coins are added only if the removal succeeds, so a request with too small a balance
            // changes nothing, whether or not the card was locked.
            if (_wallet->TryRemoveHard(amount)) _wallet->AddCoins(coins);
            return;
        case ConversionType::ForAds:
            // Holds the wallet and the coin amount from the click, not this, so the coins are
            // added even if the presenter is destroyed during the video.
            _ads->ShowRewarded(RewardedPlacement, [wallet = _wallet, coins](bool success) {
                if (success) wallet->AddCoins(coins);
            });
            return;
        case ConversionType::Unknown:
            return;
    }
}

}  // namespace Meta::Shop::Presenters
