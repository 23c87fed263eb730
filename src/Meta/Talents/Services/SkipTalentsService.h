#pragma once

#include "Meta/Talents/Configs/TalentPriceData.h"
#include "Meta/Talents/Services/SkipTalentOffer.h"
#include "Meta/Talents/SkipButtonType.h"
#include "Meta/Talents/TalentsConstants.h"
#include "platform/di/Args.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ads {
class IAdsService;
}
namespace Game::Resources::Providers {
class PlayerResourcesProvider;
}
namespace Meta::Data::Providers {
class PlayerCurrencyProvider;
}

namespace Meta::Talents::Services {

class SkipTalentsProcessor;

/// Buys a talent level's missing resources for a rewarded video or hard currency. The
/// level itself is bought afterwards by the window through TryPurchaseTalent.
class SkipTalentsService final {
public:
    using Inject =
        di::Args<std::shared_ptr<SkipTalentsProcessor>,
                 std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider>,
                 std::shared_ptr<Data::Providers::PlayerCurrencyProvider>, std::shared_ptr<Ads::IAdsService>>;
    using Callback = std::function<void(bool)>;
    static constexpr const char* RewardedPlacement = TalentsConstants::SKIP_TALENT_PLACEMENT;

    SkipTalentsService(std::shared_ptr<SkipTalentsProcessor> processor,
                       std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources,
                       std::shared_ptr<Data::Providers::PlayerCurrencyProvider> wallet,
                       std::shared_ptr<Ads::IAdsService> ads);

    /// Prices the node for the window's offer (and remembers it, see the processor).
    SkipButtonType GetSkipButtonType(const std::string& talentId);
    double GetHardPrice() const;

    /// The node is priced again now and that offer is what the video pays for, so a
    /// node priced in between cannot change what is added. False without a video when
    /// the node offers no rewarded skip.
    void BuyForRewardVideoRequest(const std::string& talentId, Callback callback);
    /// Priced again now; refused without spending when the node offers no hard skip or
    /// the level's coins are not owned (the resources would be bought for a level that
    /// then cannot be paid).
    void BuyForHardCurrencyRequest(const std::string& talentId, Callback callback);

private:
    void AddMissingResources(const std::vector<Configs::TalentPriceData>& missing);

    std::shared_ptr<SkipTalentsProcessor> _processor;
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> _resources;
    std::shared_ptr<Data::Providers::PlayerCurrencyProvider> _wallet;
    std::shared_ptr<Ads::IAdsService> _ads;
};

}  // namespace Meta::Talents::Services
