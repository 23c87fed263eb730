/*
 * Draws the chest cards and turns their button clicks into openings, paid for with a held chest, a
 * rewarded video or hard currency. A click clears the claim data, settles the payment, opens
 * through OpenChestAndAddContent and ends in AfterOpening, which redraws and shows the chest
 * window. Model events lead to the same redraw in two passes, where the second overwrites part of
 * the first, so their order matters.
 */
#include "Meta/Shop/Presenters/ChestSectionPresenter.h"

#include "GameLogs/GameDebug.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Chests/Commands/ShowChestWindowCommand.h"
#include "Meta/Chests/Services/ChestService.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/RewardsClaim/Services/RewardsClaimProvider.h"
#include "Meta/Shop/Logs/ShopLog.h"
#include "Meta/Shop/Models/ChestSectionModel.h"
#include "Meta/Shop/Services/FreeChestsAvailableProvider.h"
#include "Utils/InvariantNumber.h"
#include "packages/ads/IAdsService.h"
// The chest window command is built from these.
#include "Meta/Chests/Services/ChestWindowContext.h"
#include "packages/windows/IWindowService.h"

#include <stdexcept>
#include <utility>

namespace Meta::Shop::Presenters {

using Data::ChestState;

ChestSectionPresenter::ChestSectionPresenter(std::shared_ptr<Models::ChestSectionModel> model,
                                             View::ChestSection* section,
                                             std::shared_ptr<Chests::Services::ChestService> chests,
                                             std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
                                             std::shared_ptr<Ads::IAdsService> ads,
                                             std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet,
                                             std::shared_ptr<RewardsClaim::Services::RewardsClaimProvider> rewardsClaim,
                                             std::shared_ptr<Services::FreeChestsAvailableProvider> freeChests)
    : SectionPresenter(std::move(model), section), _chests(std::move(chests)), _commands(commands),
      _ads(std::move(ads)), _wallet(std::move(wallet)), _rewardsClaim(std::move(rewardsClaim)),
      _freeChests(std::move(freeChests)) {
    // The commands parameter is tested itself because it was copied into a member that is locked
    // before use and so does not keep the service alive. The others were moved from, so their
    // members are tested.
    if (!_chests || !commands || !_ads || !_wallet || !_rewardsClaim || !_freeChests)
        throw std::invalid_argument("ChestSectionPresenter needs its model and the chest, ads and wallet services");
}

void ChestSectionPresenter::SubscribeToEvents() {
    // Without a dispatcher the card buttons stay unconnected, but the model events below are still
    // subscribed.
    if (auto* dispatcher = Dispatcher()) {
        dispatcher->AddEventListener<Events::ChestOpenInfoButtonEvent>(this, &ChestSectionPresenter::OnInfo);
        dispatcher->AddEventListener<Events::ChestBuyWithHardButtonEvent>(this, &ChestSectionPresenter::OnBuyWithHard);
        dispatcher->AddEventListener<Events::ChestOpenButtonEvent>(this, &ChestSectionPresenter::OnOpen);
    }
    const auto update = [this] { UpdateEntireSection(); };
    _walletUpdate = Model->OnWalletUpdate().Subscribe(update);
    _chestsUpdate = Model->OnChestsUpdate().Subscribe(update);
    _cooldownOver = Model->OnChestCooldownOver().Subscribe(update);
}

void ChestSectionPresenter::UnsubscribeFromEvents() {
    if (auto* dispatcher = Dispatcher()) dispatcher->RemoveAllListeners();
    _walletUpdate.Reset();
    _chestsUpdate.Reset();
    _cooldownOver.Reset();
}

// Null both when the section is destroyed and when it has no dispatcher, so callers need a single
// test.
com::ostrelgames::uieventsystem::Runtime::UiElement* ChestSectionPresenter::Dispatcher() const {
    auto* section = Section.Get();
    return section ? section->EventDispatcher.Get() : nullptr;
}

void ChestSectionPresenter::UpdateEntireSection() {
    UpdateAllChests();
    UpdateChestsWithRVCooldown();
}

// First pass: gives each live card its tier, guarantee count and prices. A held chest or the free
// mode wins over a video, and a video over the hard price, which is the order OnOpen follows when
// it charges. A card with no held chest, no free mode and no video ready shows GetPrice(id) on its
// open button.
void ChestSectionPresenter::UpdateAllChests() {
    auto* section = Section.Get();
    if (!section) return;
    // Becomes true if some card can be opened without hard currency, a video included. The
    // provider is then told once after the loop, however many cards qualify.
    bool free = false;
    for (const auto& handle : section->Chests) {
        auto* card = handle.Get();
        if (!card) continue;
        const auto& id = card->Id();
        card->SetTier(Model->GetChestTier(id));
        card->UpdateGuaranteeCount(_chests->GetGuaranteesCount(id));
        if (Model->HasAtLeastOneChest(id) || Model->IsFreeOpeningMode()) {
            card->UpdateOpenButtonView(ChestState::OpenFree, 0);
            free = true;
        } else if (Model->CanOpenForRV(id)) {
            card->UpdateOpenButtonView(ChestState::OpenRV, 0);
            free = true;
        } else {
            card->UpdateOpenButtonView(ChestState::OpenForHard, Model->GetPrice(id));
        }
        card->UpdateBuyForHardButtonView(Model->GetBundlePrice(id));
    }
    if (free) _freeChests->FireFreeChestAvailable();
}

// Second pass: replaces the open button's face on cards whose video cooldown is running. It has to
// follow UpdateAllChests, which would otherwise paint over the countdown.
void ChestSectionPresenter::UpdateChestsWithRVCooldown() {
    auto* section = Section.Get();
    if (!section) return;
    for (const auto& handle : section->Chests) {
        auto* card = handle.Get();
        if (!card) continue;
        const auto& id = card->Id();
        // A tutorial's free opening keeps the free face: a countdown would lock its button.
        if (!Model->IsRVCooldownActive(id) || Model->HasAtLeastOneChest(id) || Model->IsFreeOpeningMode()) continue;
        // A legendary chest keeps its hard price during the cooldown. Other tiers count down in
        // whole units, with halves rounded to the even number: 2.5 gives 2 and 3.5 gives 4.
        if (Model->GetChestTier(id) == Chests::TierId::Legendary)
            card->UpdateOpenButtonView(ChestState::OpenForHard, Model->GetPrice(id));
        else
            card->UpdateOpenButtonView(ChestState::RVCooldown,
                                       ::Utils::InvariantNumber::RoundHalfEven(Model->GetRVCooldown(id)));
    }
}

// The way to pay is worked out again from the model and not taken from the card's face, so a card
// drawn before a change does not decide what is charged.
void ChestSectionPresenter::OnOpen(Events::ChestOpenButtonEvent& event) {
    auto* card = event.Card.Get();
    if (!card) return;
    // A copy, because the video callback needs the id after this event has ended.
    const std::string id = card->Id();
    // Cleared before any opening, since OpenChestAndAddContent adds module claims to the same
    // provider. A payment refused further down therefore leaves the claims empty too.
    _rewardsClaim->ClearAllData();
    // The third argument below says whether a held chest is used. It is true in normal mode, true
    // in free mode with a chest held, and false in free mode with none.
    if (Model->HasAtLeastOneChest(id) || Model->IsFreeOpeningMode()) {
        // Free opening (a tutorial's) takes the held-chest path without a held chest.
        OpenChestAndAddContent(id, HeldMethod, !Model->IsFreeOpeningMode() || Model->HasAtLeastOneChest(id), false);
        AfterOpening();
        return;
    }
    if (Model->CanOpenForRV(id)) {
        // Kept until the answer: a video watched while the shop closed still opens its chest.
        _ads->ShowRewarded(id, [self = shared_from_this(), id](bool success) {
            if (!success) return;
            self->OpenChestAndAddContent(id, VideoMethod, false, true);
            self->AfterOpening();
        });
        // The opening now waits for the video's answer, so the hard currency path below must not
        // run as well.
        return;
    }
    // The charge comes before the opening, so a refused payment leaves here with no chest opened.
    if (!_wallet->TryRemoveHard(Model->GetPrice(id))) {
        _onNotEnoughHard.Raise();
        GameLogs::GameDebug::Log<Logs::ShopLog>("Не хватило хард-валюты, для покупки сундука с id " + id);
        return;
    }
    OpenChestAndAddContent(id, HardMethod, false, false);
    AfterOpening();
}

void ChestSectionPresenter::OnBuyWithHard(Events::ChestBuyWithHardButtonEvent& event) {
    auto* card = event.Card.Get();
    if (!card) return;
    const std::string id = card->Id();
    const int32_t count = card->CountToBuyWithHard();
    _rewardsClaim->ClearAllData();
    // The bundle price is taken once for the whole purchase, not per chest. With a count of 10 and
    // a bundle price of 900, 900 is removed and then ten chests are opened.
    if (!_wallet->TryRemoveHard(Model->GetBundlePrice(id))) {
        _onNotEnoughHard.Raise();
        GameLogs::GameDebug::Log<Logs::ShopLog>("Не хватило хард-валюты, для покупки " + std::to_string(count) +
                                                " сундуков с id " + id);
        return;
    }
    // The redraw and the window come after the loop, so a bundle causes one of each and not one
    // per chest.
    for (int32_t i = 0; i < count; ++i) OpenChestAndAddContent(id, BundleMethod, false, false);
    AfterOpening();
}

// Opens one chest and records what dropped, without touching hard currency: callers settle the
// payment first. If the service returns no drop, the empty result is passed back and nothing is
// recorded or announced.
std::optional<Chests::Data::DropResult> ChestSectionPresenter::OpenChestAndAddContent(const std::string& id,
                                                                                      const std::string& method,
                                                                                      bool useCollectedChest,
                                                                                      bool addRvCooldown) {
    auto drop =
        Model->IsConcreteModuleChestDropMode()
            ? _chests->OpenConcreteModule(id, Model->GetConcreteModuleId(), method, useCollectedChest, addRvCooldown)
            : _chests->Open(id, method, useCollectedChest, addRvCooldown);
    if (!drop) return drop;
    Model->AddContent(*drop);
    // A drop may hold no module, and the model may have no data for its id and level. In either
    // case the content added above stays and only the claim is skipped.
    if (const auto& module = drop->ModuleRollData.module)
        if (auto data = Model->GetModuleData(module->ID, drop->ModuleRollData.level))
            _rewardsClaim->AddModulesClaimIds({data});
    _freeChests->FireFreeChestAvailable();
    return drop;
}

// Redraws directly instead of relying on a model event, then starts the chest window without
// waiting for it. If the commands service is gone, the cards are still redrawn and no window is
// requested.
void ChestSectionPresenter::AfterOpening() {
    UpdateAllChests();
    UpdateChestsWithRVCooldown();
    if (auto commands = _commands.lock())
        if (auto show = commands->GetAsyncCommand<Chests::Commands::ShowChestWindowCommand>())
            show->AsyncExecute().Forget();
}

}  // namespace Meta::Shop::Presenters
