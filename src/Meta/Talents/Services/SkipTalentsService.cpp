/*
 * Carries out the two ways of paying for a talent's missing resources. Both requests take a fresh
 * offer from the processor, check that its type matches the way of paying, and add the resources
 * only after the video or payment succeeded. The callback, if there is one, then gets the result.
 */
#include "Meta/Talents/Services/SkipTalentsService.h"

#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Talents/Services/SkipTalentsProcessor.h"
#include "packages/ads/IAdsService.h"

#include <stdexcept>
#include <utility>

namespace Meta::Talents::Services {

SkipTalentsService::SkipTalentsService(std::shared_ptr<SkipTalentsProcessor> processor,
                                       std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources,
                                       std::shared_ptr<Data::Providers::PlayerCurrencyProvider> wallet,
                                       std::shared_ptr<Ads::IAdsService> ads)
    : _processor(std::move(processor)), _resources(std::move(resources)), _wallet(std::move(wallet)),
      _ads(std::move(ads)) {
    if (!_processor || !_resources || !_wallet || !_ads)
        throw std::invalid_argument("SkipTalentsService needs the processor, resources, wallet and ads");
}

SkipButtonType SkipTalentsService::GetSkipButtonType(const std::string& talentId) {
    return _processor->GetSkipButtonType(talentId);
}

double SkipTalentsService::GetHardPrice() const { return _processor->GetHardPrice(); }

void SkipTalentsService::BuyForRewardVideoRequest(const std::string& talentId, Callback callback) {
    auto offer = _processor->Price(talentId);
    // An offer priced for hard currency is refused here too, so a video cannot pay for it.
    if (offer.type != SkipButtonType::RewardVideo) {
        if (callback) callback(false);
        return;
    }
    // The list moves into the lambda because the result may arrive after this method has returned
    // and offer is gone.
    _ads->ShowRewarded(RewardedPlacement, [this, missing = std::move(offer.missingResources),
                                           callback = std::move(callback)](bool success) {
        if (success) AddMissingResources(missing);
        if (callback) callback(success);
    });
}

void SkipTalentsService::BuyForHardCurrencyRequest(const std::string& talentId, Callback callback) {
    const auto offer = _processor->Price(talentId);
    // The order matters: && stops at the first failure, so TryRemoveHard, which spends, runs last.
    // The coins are only checked here, not taken.
    bool success = offer.type == SkipButtonType::HardCurrency && _wallet->GetCoinsCount() >= offer.coinsPrice &&
                   _wallet->TryRemoveHard(offer.hardPrice);
    if (success) AddMissingResources(offer.missingResources);
    // Called after the resources are added, so the callback can go on to buy the level.
    if (callback) callback(success);
}

void SkipTalentsService::AddMissingResources(const std::vector<Configs::TalentPriceData>& missing) {
    for (const auto& [id, count] : missing) _resources->AddResource(id, count);
}

}  // namespace Meta::Talents::Services
