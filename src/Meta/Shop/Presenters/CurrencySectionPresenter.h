#pragma once

#include "Meta/Shop/Models/CurrencySectionModel.h"
#include "Meta/Shop/Presenters/SectionPresenter.h"
#include "Meta/Shop/View/CurrencySection.h"
#include "platform/di/Args.h"

#include <memory>
#include <vector>

namespace Ads {
class IAdsService;
}
namespace Meta::Data::Providers {
class PlayerCurrencyProvider;
}
namespace Meta::Shop::Configs {
class PackCatalog;
}
namespace Meta::Shop::Purchases {
class IPurchaseService;
}
namespace Meta::Shop::Services {
class TessarkContentProcessor;
}

namespace Meta::Shop::Presenters {

/// The hard-currency cards: a video pack that then cools down, and catalogue packs obtained
/// through the purchase service and granted line by line.
class CurrencySectionPresenter final : public SectionPresenter<Models::CurrencySectionModel, View::CurrencySection> {
public:
    static constexpr const char* RewardedPlacement = "currency_pack_rv";

    using Inject = di::Args<std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider>,
                            std::shared_ptr<Ads::IAdsService>, std::shared_ptr<Purchases::IPurchaseService>,
                            std::shared_ptr<Configs::PackCatalog>, std::shared_ptr<Services::TessarkContentProcessor>>;
    CurrencySectionPresenter(std::shared_ptr<Models::CurrencySectionModel> model, View::CurrencySection* section,
                             std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet,
                             std::shared_ptr<Ads::IAdsService> ads,
                             std::shared_ptr<Purchases::IPurchaseService> purchases,
                             std::shared_ptr<Configs::PackCatalog> catalog,
                             std::shared_ptr<Services::TessarkContentProcessor> contentProcessor);
    ~CurrencySectionPresenter() override;

    void SubscribeToEvents() override;
    void UnsubscribeFromEvents() override;
    void ConstructSection() override { UpdateSection(); }
    void Tick() override { UpdateSection(); }

private:
    void UpdateSection();
    void CurrencyPackClickHandler(View::CurrencyPackCard& card);
    void GetWithRV(size_t index);
    void Purchase(const std::string& packageId);

    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> _wallet;
    std::shared_ptr<Ads::IAdsService> _ads;
    std::shared_ptr<Purchases::IPurchaseService> _purchases;
    std::shared_ptr<Configs::PackCatalog> _catalog;
    std::shared_ptr<Services::TessarkContentProcessor> _contentProcessor;
    core::Subscription _cooldownOver;
    std::vector<core::Subscription> _requests;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Meta::Shop::Presenters
