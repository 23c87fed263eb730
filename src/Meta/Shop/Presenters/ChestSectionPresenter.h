#pragma once

#include "Meta/Chests/Data/DropResult.h"
#include "Meta/Shop/Events/ChestBuyWithHardButtonEvent.h"
#include "Meta/Shop/Events/ChestOpenButtonEvent.h"
#include "Meta/Shop/Events/ChestOpenInfoButtonEvent.h"
#include "Meta/Shop/Models/ChestSectionModel.h"
#include "Meta/Shop/Presenters/SectionPresenter.h"
#include "Meta/Shop/View/ChestSection.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/engine/Handle.h"

#include <memory>
#include <optional>
#include <string>

namespace Ads {
class IAdsService;
}
namespace Infrastructure::Commands {
class ICommandsService;
}
namespace Meta::Chests::Services {
class ChestService;
}
namespace Meta::Data::Providers {
class PlayerCurrencyProvider;
}
namespace Meta::RewardsClaim::Services {
class RewardsClaimProvider;
}
namespace Meta::Shop::Services {
class FreeChestsAvailableProvider;
}

namespace Meta::Shop::Presenters {

/// The chest cards: each main button opens a held chest, else one for a video, else one
/// for hard currency; the bundle button opens several for one payment. Every opening is
/// granted, queued and shown in the chest window.
class ChestSectionPresenter final : public SectionPresenter<Models::ChestSectionModel, View::ChestSection>,
                                    public std::enable_shared_from_this<ChestSectionPresenter> {
public:
    static constexpr const char* HeldMethod = "open_request";
    static constexpr const char* VideoMethod = "rv";
    static constexpr const char* HardMethod = "hard";
    static constexpr const char* BundleMethod = "x10";

    using Inject =
        di::Args<std::shared_ptr<Chests::Services::ChestService>,
                 std::shared_ptr<Infrastructure::Commands::ICommandsService>, std::shared_ptr<Ads::IAdsService>,
                 std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider>,
                 std::shared_ptr<RewardsClaim::Services::RewardsClaimProvider>,
                 std::shared_ptr<Services::FreeChestsAvailableProvider>>;
    ChestSectionPresenter(std::shared_ptr<Models::ChestSectionModel> model, View::ChestSection* section,
                          std::shared_ptr<Chests::Services::ChestService> chests,
                          std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
                          std::shared_ptr<Ads::IAdsService> ads,
                          std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet,
                          std::shared_ptr<RewardsClaim::Services::RewardsClaimProvider> rewardsClaim,
                          std::shared_ptr<Services::FreeChestsAvailableProvider> freeChests);

    void SubscribeToEvents() override;
    void UnsubscribeFromEvents() override;
    void ConstructSection() override { UpdateAllChests(); }
    void Tick() override { UpdateChestsWithRVCooldown(); }

    void ForceUpdate() { UpdateEntireSection(); }
    void UpdateEntireSection();

    /// A payment the wallet refused: the shop scrolls to the currency packs.
    core::Event<>& OnNotEnoughHard() { return _onNotEnoughHard; }

private:
    com::ostrelgames::uieventsystem::Runtime::UiElement* Dispatcher() const;
    void UpdateAllChests();
    void UpdateChestsWithRVCooldown();
    void OnOpen(Events::ChestOpenButtonEvent& event);
    void OnBuyWithHard(Events::ChestBuyWithHardButtonEvent& event);
    void OnInfo(Events::ChestOpenInfoButtonEvent&) {}
    std::optional<Chests::Data::DropResult> OpenChestAndAddContent(const std::string& id, const std::string& method,
                                                                   bool useCollectedChest, bool addRvCooldown);
    /// The cards again, then the chest window over the queued drops.
    void AfterOpening();

    std::shared_ptr<Chests::Services::ChestService> _chests;
    std::weak_ptr<Infrastructure::Commands::ICommandsService> _commands;
    std::shared_ptr<Ads::IAdsService> _ads;
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> _wallet;
    std::shared_ptr<RewardsClaim::Services::RewardsClaimProvider> _rewardsClaim;
    std::shared_ptr<Services::FreeChestsAvailableProvider> _freeChests;
    core::Event<> _onNotEnoughHard;
    core::Subscription _walletUpdate;
    core::Subscription _chestsUpdate;
    core::Subscription _cooldownOver;
};

}  // namespace Meta::Shop::Presenters
