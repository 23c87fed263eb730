/*
 * Ties the exchange cards to the wallet and the ads. SubscribeToEvents connects card requests and
 * wallet updates to the two private methods, and ConstructSection makes the first draw, since
 * subscribing alone draws nothing.
 */
#pragma once

#include "Meta/Shop/Models/ExchangeSectionModel.h"
#include "Meta/Shop/Presenters/SectionPresenter.h"
#include "Meta/Shop/View/ExchangeSection.h"
#include "platform/di/Args.h"

#include <memory>
#include <vector>

namespace Ads {
class IAdsService;
}
namespace Meta::Data::Providers {
class PlayerCurrencyProvider;
}

namespace Meta::Shop::Presenters {

/// The exchange cards: hard currency, or a video, into the coins the card shows.
class ExchangeSectionPresenter final : public SectionPresenter<Models::ExchangeSectionModel, View::ExchangeSection> {
public:
    static constexpr const char* RewardedPlacement = "shop_hard";

    using Inject =
        di::Args<std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider>, std::shared_ptr<Ads::IAdsService>>;
    // The parameters after the view must match Inject in type and order, because the factory
    // appends the resolved dependencies there.
    ExchangeSectionPresenter(std::shared_ptr<Models::ExchangeSectionModel> model, View::ExchangeSection* section,
                             std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet,
                             std::shared_ptr<Ads::IAdsService> ads);

    void SubscribeToEvents() override;
    void UnsubscribeFromEvents() override;
    void ConstructSection() override { UpdateSection(); }

private:
    void UpdateSection();
    void ExchangeRequestHandler(View::ExchangeCard& card);

    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> _wallet;
    std::shared_ptr<Ads::IAdsService> _ads;
    // One entry for each live card. Their handlers capture a raw this, so UnsubscribeFromEvents
    // clears them together.
    std::vector<core::Subscription> _requests;
    core::Subscription _walletUpdate;
};

}  // namespace Meta::Shop::Presenters
