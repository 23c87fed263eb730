/*
 * Drives the crafting and melting window: button and service events become calls on the model and
 * the two services, and the tab shown is redrawn. Model->CurrentType decides which service and
 * view a call reaches, so it must be set before the redraw methods run. ConstructWindow
 * subscribes, prepares the slots and activates the first tab; DeconstructWindow removes the
 * subscriptions and listeners. Full redraws go through UpdateRecipeViews and UpdateSlotViews,
 * while service ticks only refresh the busy slots. A purchase is granted only after the model has
 * removed its currency.
 */
#include "Meta/RecipeExecution/Presenters/RecipeExecutionWindowPresenter.h"

#include "Infrastructure/Commands/ICommandsService.h"
#include "packages/vibration/IVibrationController.h"
#include "Meta/Inventory/Commands/ShowInventoryWindowCommand.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "Meta/RecipeExecution/Configs/RecipesDatabaseBase.h"
#include "Meta/RecipeExecution/Events/AddSlotButtonEvent.h"
#include "Meta/RecipeExecution/Events/CraftButtonCraftFeatureTabEvent.h"
#include "Meta/RecipeExecution/Events/GetRecipeFromProgressButtonEvent.h"
#include "Meta/RecipeExecution/Events/InventoryButtonCraftFeatureTabEvent.h"
#include "Meta/RecipeExecution/Events/MeltButtonCraftFeatureTabEvent.h"
#include "Meta/RecipeExecution/Events/OpenRecipeButtonEvent.h"
#include "Meta/RecipeExecution/Events/StartRecipeExecutionButtonEvent.h"
#include "Meta/RecipeExecution/Services/CraftingService.h"
#include "Meta/RecipeExecution/Services/MeltingService.h"
#include "Meta/RecipeExecution/Utils/RecipeExecutionUtils.h"
#include "Meta/Shop/Commands/ShowShopWindowForcedCommand.h"
#include "UI/Components/Events/CloseWindowButtonEvent.h"
#include "UI/IconsConverter/Providers/IconTextProvider.h"
#include "Utils/AbbreviationUtility.h"
#include "packages/ads/IAdsService.h"
#include "packages/windows/IWindowService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Meta::RecipeExecution::Presenters {

using Utils::RecipeExecutionUtils;

RecipeExecutionWindowPresenter::RecipeExecutionWindowPresenter(
    std::shared_ptr<Models::RecipeExecutionWindowModel> model, View::RecipeExecutionWindowView* window,
    Windows::IWindowService& windowService, std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
    std::shared_ptr<Ads::IAdsService> ads, std::shared_ptr<Services::MeltingService> melting,
    std::shared_ptr<Services::CraftingService> crafting, std::shared_ptr<Quests::Services::QuestsWrapper> quests,
    std::shared_ptr<Vibration::IVibrationController> vibration, std::shared_ptr<Lobby::Services::LobbyService> lobby,
    std::shared_ptr<UI::IconsConverter::Providers::IconTextProvider> icons)
    : BasePresenter(std::move(model), window, windowService), _commands(std::move(commands)), _ads(std::move(ads)),
      _melting(std::move(melting)), _crafting(std::move(crafting)), _quests(std::move(quests)),
      _vibration(std::move(vibration)), _lobby(std::move(lobby)), _icons(std::move(icons)),
      _tutorial(std::make_unique<RecipeExecutionTutorialPresenter>(window)) {
    // Only these four are required, and they are used without further tests. Ads, quests,
    // vibration and lobby may be null and are tested where they are used. The check reads the
    // members because the parameters have been moved from.
    if (!Model || !_commands || !_melting || !_crafting)
        throw std::invalid_argument("RecipeExecutionWindowPresenter: a collaborator is missing");
}

RecipeExecutionWindowPresenter::~RecipeExecutionWindowPresenter() = default;

// Falls back to melting for any type other than Crafting, as the model's Database does, so service
// and database always belong together.
Services::RecipeExecutionService& RecipeExecutionWindowPresenter::ServiceOf(RecipeExecutionType type) const {
    if (type == RecipeExecutionType::Crafting) return *_crafting;
    return *_melting;
}

Services::RecipeExecutionService& RecipeExecutionWindowPresenter::RecipeExecutionService() const {
    return ServiceOf(Model->CurrentType);
}

// Null once the window object is gone. Service events can arrive at such a time, so the redraw
// methods test the result and return.
View::RecipeExecutionView* RecipeExecutionWindowPresenter::RecipeExecutionView() const {
    auto* view = WindowInstance.Get();
    if (!view) return nullptr;
    return Model->CurrentType == RecipeExecutionType::Crafting ? view->CraftingView() : view->MeltingView();
}

// Service events are kept in _subscriptions and button events are attached to the window's root
// element, so DeconstructWindow has to clear both. The handlers capture this and must not outlive
// the presenter.
void RecipeExecutionWindowPresenter::Subscribe(View::RecipeExecutionWindowView& view) {
    // The type is bound into each handler because the entry alone does not say which service
    // started it; OnStartRecipeExecution uses it to drop entries of the hidden tab.
    _subscriptions.push_back(_melting->OnStartRecipeExecution().Subscribe(
        [this](const Entry& entry) { OnStartRecipeExecution(RecipeExecutionType::Melting, entry); }));
    _subscriptions.push_back(_crafting->OnStartRecipeExecution().Subscribe(
        [this](const Entry& entry) { OnStartRecipeExecution(RecipeExecutionType::Crafting, entry); }));
    _subscriptions.push_back(_melting->OnFreeSlotFromExecution().Subscribe([this] {
        if (auto* v = WindowInstance.Get()) v->UpdateMeltingIndicator(true);
    }));
    _subscriptions.push_back(_crafting->OnFreeSlotFromExecution().Subscribe([this] {
        if (auto* v = WindowInstance.Get()) v->UpdateCraftingIndicator(true);
    }));
    // Either service's tick refreshes the slots of the tab shown. Sorting is left out here, so
    // slots do not change places on a tick.
    _subscriptions.push_back(_melting->OnTick().Subscribe([this] { UpdateSlotViewWithRecipes(false); }));
    _subscriptions.push_back(_crafting->OnTick().Subscribe([this] { UpdateSlotViewWithRecipes(false); }));
    // A change in resources alters the owned counts on the recipe cards, so only the cards are
    // redrawn, not the slots.
    _subscriptions.push_back(Model->OnPlayerResourcesUpdate().Subscribe([this] { UpdateRecipeViews(); }));

    // Without a root element the window still follows the services, but no button reaches the
    // presenter.
    auto* root = view.RootUIElement();
    if (!root) return;
    root->AddEventListener<UI::Components::Events::CloseWindowButtonEvent>(
        [this](UI::Components::Events::CloseWindowButtonEvent&) { OnCloseClick(); });
    root->AddEventListener<Events::MeltButtonCraftFeatureTabEvent>(
        [this](Events::MeltButtonCraftFeatureTabEvent&) { OnTabClick(RecipeExecutionType::Melting); });
    root->AddEventListener<Events::CraftButtonCraftFeatureTabEvent>(
        [this](Events::CraftButtonCraftFeatureTabEvent&) { OnTabClick(RecipeExecutionType::Crafting); });
    root->AddEventListener<Events::InventoryButtonCraftFeatureTabEvent>(
        [this](Events::InventoryButtonCraftFeatureTabEvent&) { OnInventoryTabClick(); });
    root->AddEventListener<Events::StartRecipeExecutionButtonEvent>(
        [this](Events::StartRecipeExecutionButtonEvent& e) { StartRecipeExecutionButtonListener(e.RecipeId); });
    root->AddEventListener<Events::GetRecipeFromProgressButtonEvent>(
        [this](Events::GetRecipeFromProgressButtonEvent& e) { GetRecipeFromProgressButtonListener(e.RecipeId); });
    root->AddEventListener<Events::OpenRecipeButtonEvent>(
        [this](Events::OpenRecipeButtonEvent& e) { OpenRecipeButtonListener(e.RecipeId); });
    root->AddEventListener<Events::AddSlotButtonEvent>(
        [this](Events::AddSlotButtonEvent&) { AddSlotButtonListener(); });
}

tasks::Task<Windows::Common::IPresenter*> RecipeExecutionWindowPresenter::ConstructWindow() {
    View::RecipeExecutionWindowView* view = WindowInstance.Get();
    if (!view) throw std::runtime_error("The recipe execution window has been destroyed");
    Subscribe(*view);
    // Both tabs' slots get the icon provider now, because a later tab click only activates and
    // redraws a view and never constructs its slots.
    for (auto* execution : {view->CraftingView(), view->MeltingView()}) {
        auto* slots = execution ? execution->SlotsHandler.Get() : nullptr;
        if (!slots) continue;
        for (const auto& slot : slots->slotViews)
            if (auto* s = slot.Get()) s->Construct(_icons);
    }
    // Comes after the slots are constructed, since it fills them at once.
    SetActiveExecutionComponents(Model->CurrentType);
    // Asked after the activation, which resets the indicators of the tab being opened and hides
    // its mark. Done the other way round, the activation would hide a mark that was just set.
    if (_melting->NeedShowIndicator()) view->UpdateMeltingIndicator(true);
    if (_crafting->NeedShowIndicator()) view->UpdateCraftingIndicator(true);
    return BasePresenter::ConstructWindow();
}

tasks::Task<void> RecipeExecutionWindowPresenter::DeconstructWindow() {
    // The base task is returned, not awaited, so the subscriptions and listeners are already gone
    // when this method returns, even if that task is still running.
    auto deconstruct = BasePresenter::DeconstructWindow();
    _subscriptions.clear();
    if (auto* view = WindowInstance.Get())
        if (auto* root = view->RootUIElement()) root->RemoveAllListeners();
    return deconstruct;
}

// Switches the window to one type and redraws it; also used for the first tab. If the window is
// gone it returns early and CurrentType keeps its old value.
void RecipeExecutionWindowPresenter::SetActiveExecutionComponents(RecipeExecutionType type) {
    auto* view = WindowInstance.Get();
    if (!view) return;
    for (auto* execution : {view->CraftingView(), view->MeltingView()})
        if (execution) execution->SetActive(execution->Type == type);
    view->UpdateFeatureTabs({false, type == RecipeExecutionType::Melting, type == RecipeExecutionType::Crafting,
                             Model->GetIsMeltAvailable(), Model->GetIsCraftAvailable()});
    // Must come before the two updates at the end, which find their view, service and lists
    // through CurrentType. Set later, they would redraw the tab just hidden.
    Model->CurrentType = type;
    // Opening a tab counts as having seen its finished recipes, so the service's flag and the mark
    // on the tab are cleared together.
    ServiceOf(type).ResetShowIndicators();
    if (type == RecipeExecutionType::Melting)
        view->UpdateMeltingIndicator(false);
    else
        view->UpdateCraftingIndicator(false);
    UpdateRecipeViews();
    UpdateSlotViews();
}

// Redraws every card of the tab shown from the current database, profile and resources. A card
// whose id has no recipe in that database is skipped and keeps its last look.
void RecipeExecutionWindowPresenter::UpdateRecipeViews() {
    auto* execution = RecipeExecutionView();
    auto* recipes = execution ? execution->RecipesHandlerView.Get() : nullptr;
    if (!recipes) return;
    const auto& opened = Model->OpenedRecipes();
    auto& service = RecipeExecutionService();
    for (const auto& handle : recipes->recipeViews) {
        auto* recipeView = handle.Get();
        if (!recipeView) continue;
        const auto recipe = Model->GetRecipeConfig(recipeView->Id());
        if (!recipe) continue;
        const bool open = std::find(opened.begin(), opened.end(), recipe->id) != opened.end();
        // One record per ingredient: its icon, the amount after the talent discount and the amount
        // the player owns.
        std::vector<Data::RecipeIngredientViewData> records;
        for (const auto& item : recipe->recipeItems)
            records.push_back({Model->GetItemIcon(item.itemId), Model->GetDiscountedIngredientAmount(item.value),
                               Model->GetResourcesCount(item.itemId)});
        if (auto* openedView = recipeView->OpenedView()) {
            // A card carries layouts for different ingredient counts, and only those with a
            // matching number of views are shown. A recipe with 2 ingredients activates the layout
            // with 2 views and hides one with 3; if none matches, no ingredients are shown.
            for (const auto& layoutHandle : openedView->recipeItems) {
                auto* layout = layoutHandle.Get();
                if (!layout) continue;
                const bool fits = layout->ViewsCount() == records.size();
                layout->GetGameObject()->SetActive(fits);
                if (fits) layout->UpdateView(records);
            }
            if (auto* result = openedView->resultView.Get())
                result->SetView({Model->GetItemIcon(recipe->resultItem.itemId), recipe->resultItem.value});
        }
        // The label uses the same GetUnlockCost that OpenRecipeButtonListener charges, so a change
        // to the price rule belongs there. Large prices are abbreviated for display only.
        if (auto* locked = recipeView->LockedView())
            if (auto* label = locked->CoinsLabel())
                label->SetText("ADD" + (_icons ? _icons->GetSoftIconText() : std::string()) +
                               ::Utils::AbbreviationUtility::AbbreviateNumber(Model->GetUnlockCost(*recipe)));
        // The duration passes through the service's booster calculation, so the card shows the
        // boosted time, not the configured one.
        recipeView->SetDurationLabel(
            RecipeExecutionUtils::GetTimeText(service.GetDurationWithBoosterValue(recipe->duration)));
        recipeView->SetOpened(open);
    }
}

// Lays out the slots in three steps: views beyond the running entries become free or locked, each
// entry is then placed in a view, and last the finished ones are freed and the rest sorted.
void RecipeExecutionWindowPresenter::UpdateSlotViews() {
    auto* execution = RecipeExecutionView();
    auto* slots = execution ? execution->SlotsHandler.Get() : nullptr;
    if (!slots) return;
    const auto entries = Model->RecipesInProgress();  // a copy: the start listener may sort
    const auto n = entries.size();
    // Clamped before the cast, since a negative count would turn into a huge unsigned number and
    // show every slot as free.
    const auto k = static_cast<std::size_t>(std::max(0, Model->OpenedSlotsCount()));
    // With 1 entry, 3 open slots and 5 views, view 0 is left for the entry, views 1 and 2 become
    // free, view 3 is locked with the flag set as the next one for sale, and view 4 is locked
    // without it.
    for (std::size_t i = n; i < slots->slotViews.size(); ++i) {
        auto* slot = slots->slotViews[i].Get();
        if (!slot) continue;
        if (i < k)
            slot->SetFree();
        else
            slot->SetLocked(i == k, Model->GetOpenSlotCost());
    }
    auto& service = RecipeExecutionService();
    // The current entry is fetched from the service by id. If the recipe has ended meanwhile the
    // result is null, and OnStartRecipeExecution ignores it.
    for (const auto& entry : entries)
        if (entry) OnStartRecipeExecution(Model->CurrentType, service.GetInProgressSlotData(entry->RecipeId()));
    UpdateSlotViewWithRecipes(true);
    slots->UpdateStatesView(Model->OpenedSlotsCount());
}

// A cost of 0 here means that no hard currency price applies to the remaining time, the same case
// in which the skip button offers a rewarded video.
double RecipeExecutionWindowPresenter::SkipCost(const Data::RecipeProgressData& entry) const {
    double cost = 0;
    if (!Model->TryGetHardCostToSkipTimer(entry.RemainingTimeInSeconds(), cost)) cost = 0;
    return cost;
}

void RecipeExecutionWindowPresenter::OnStartRecipeExecution(RecipeExecutionType from, const Entry& entry) {
    // The other tab's slots are not on screen; they are laid out when that tab is shown.
    if (!entry || from != Model->CurrentType) return;
    auto* execution = RecipeExecutionView();
    auto* slots = execution ? execution->SlotsHandler.Get() : nullptr;
    if (!slots) return;
    const auto icon = Model->GetIcon(entry->RecipeId());
    const double cost = SkipCost(*entry);
    // A recipe that already has a slot is refreshed in place, so further pieces of it do not take
    // a second slot.
    if (auto* slot = slots->FindSlotView(entry->RecipeId())) {
        slot->SetInProgress(*entry, icon, cost);
        slot->UpdateProgress(*entry, cost);
        return;
    }
    // Otherwise the first view without a recipe id takes the entry. If there is none, the entry is
    // not drawn, though it stays in the profile.
    for (const auto& handle : slots->slotViews)
        if (auto* slot = handle.Get(); slot && !slot->CurrentRecipeId()) {
            slot->SetInProgress(*entry, icon, cost);
            return;
        }
}

// Refreshes the slots that hold a recipe and frees those whose recipe has ended. Views without a
// recipe id are left as they are.
void RecipeExecutionWindowPresenter::UpdateSlotViewWithRecipes(bool withSorting) {
    auto* execution = RecipeExecutionView();
    auto* slots = execution ? execution->SlotsHandler.Get() : nullptr;
    if (!slots) return;
    // Sorting comes before the loop because the loop asks for each entry's index in the sorted
    // list.
    if (withSorting)
        Model->SortRecipesInProgress([](const Data::RecipeProgressData& a, const Data::RecipeProgressData& b) {
            return RecipeExecutionUtils::CompareRecipeProgressDataByRemainingTime(a, b);
        });
    auto& service = RecipeExecutionService();
    for (const auto& handle : slots->slotViews) {
        auto* slot = handle.Get();
        if (!slot || !slot->CurrentRecipeId()) continue;
        const auto entry = service.GetInProgressSlotData(*slot->CurrentRecipeId());
        // The slot still holds an id that the service no longer knows, so the recipe has ended or
        // was skipped. SetFree follows the haptic so that the next tick does not play it again.
        if (!entry) {
            if (_vibration) _vibration->Haptic(sdk::HapticPreset::Success);
            slot->SetFree();
            continue;
        }
        slot->UpdateProgress(*entry, SkipCost(*entry));
        // Only the order on screen changes: the entry at index 0 moves to the front, while
        // slotViews keeps its own order. A negative index means the entry is not in the list, and
        // the slot stays where it is.
        if (withSorting) {
            const int32_t index = Model->GetIndexOfRecipeInProgress(entry);
            if (index >= 0) slot->GetGameObject()->GetTransform()->SetSiblingIndex(index);
        }
    }
}

void RecipeExecutionWindowPresenter::StartRecipeExecutionButtonListener(const std::string& recipeId) {
    auto& service = RecipeExecutionService();
    Model->IsEnoughSlotsToStartRecipe(recipeId);
    if (const auto recipe = Model->GetRecipeConfig(recipeId)) service.HasAllRecipeItemsCount(*recipe);
    // The slot is not drawn here; that is left to the OnStartRecipeExecution subscription.
    service.TryStartExecution(recipeId);
}

void RecipeExecutionWindowPresenter::OpenRecipeButtonListener(const std::string& recipeId) {
    const auto recipe = Model->GetRecipeConfig(recipeId);
    // The test order matters: an unknown recipe returns before any coins are touched, and a failed
    // payment returns before the recipe is opened.
    if (!recipe || !Model->TryRemoveCoins(Model->GetUnlockCost(*recipe))) return;
    Model->AddOpenedRecipe(recipeId);
    if (_quests) _quests->CheckProgress(Quests::QuestType::OpenRecipe, 1, recipeId);
    // The cards have to be redrawn by hand, because the profile change raises no event that this
    // presenter listens to.
    UpdateRecipeViews();
    UpdateSlotViews();
}

void RecipeExecutionWindowPresenter::AddSlotButtonListener() {
    // Without prices there is no slot to sell; a cost of 0 would open one for free.
    if (Model->GetNewRecipeSlotCostsCount() == 0) return;
    // The price depends on the number of open slots, so it is read and paid before the counter
    // goes up. The redraw afterwards shows the price of the following slot.
    if (!Model->TryRemoveCoins(Model->GetOpenSlotCost())) return;
    Model->IncreaseOpenedRecipeExecutionSlotsCounter();
    UpdateSlotViews();
}

// Skips the waiting time of a running recipe, either for hard currency or, when no such price
// applies, for a rewarded video.
void RecipeExecutionWindowPresenter::GetRecipeFromProgressButtonListener(const std::string& recipeId) {
    auto& service = RecipeExecutionService();
    const auto entry = service.GetInProgressSlotData(recipeId);
    // Finished between the frame and the click: nothing is left to skip or pay for.
    if (!entry) return;
    double cost = 0;
    // The cost is worked out again from the time left at the click, so it can differ from the one
    // last drawn on the slot. If the balance is too low, nothing is skipped and the shop opens
    // instead.
    if (Model->TryGetHardCostToSkipTimer(entry->RemainingTimeInSeconds(), cost)) {
        if (Model->TryRemoveHard(cost)) {
            service.RemoveOneRecipeFromProgress(recipeId, cost);
        } else if (auto shop = _commands->GetAsyncCommand<Shop::Commands::ShowShopWindowForcedCommand>()) {
            shop->AsyncExecute().Forget();
        }
        // Returns even when the payment failed, so a player short of hard currency is not offered
        // the video as well.
        return;
    }
    if (!_ads) return;
    // The service, not the window: a video watched to the end skips even if the window closed meanwhile.
    std::shared_ptr<Services::RecipeExecutionService> target = _melting;
    // The target is fixed now, so changing tabs during the video cannot send the reward to the
    // other service.
    if (Model->CurrentType == RecipeExecutionType::Crafting) target = _crafting;
    // The id is captured by value because the callback may run after the click event and its
    // string are gone. The cost passed on is 0, since no hard currency was spent.
    _ads->ShowRewarded(Model->GetAllButtonWithRewardedPlacementName(), [target, recipeId](bool watched) {
        if (watched) target->RemoveOneRecipeFromProgress(recipeId, 0);
    });
}

void RecipeExecutionWindowPresenter::OnTabClick(RecipeExecutionType type) {
    // Runs while CurrentType is still the old type, so it sorts and refreshes the tab being left.
    // After the switch it would reach the new one instead.
    UpdateSlotViewWithRecipes(true);
    SetActiveExecutionComponents(type);
}

void RecipeExecutionWindowPresenter::OnInventoryTabClick() {
    // Held here: hiding the popup disposes this presenter.
    auto commands = _commands;
    WindowService.HidePopupWindow(*this).Forget();
    // Uses the local copy, as the member may no longer exist once the window starts hiding.
    if (auto command = commands->GetAsyncCommand<Inventory::Commands::ShowInventoryWindowCommand>())
        command->AsyncExecute().Forget();
}

void RecipeExecutionWindowPresenter::OnCloseClick() {
    // Copied before the window is hidden, for the same reason as the commands in
    // OnInventoryTabClick.
    auto lobby = _lobby;
    WindowService.HidePopupWindow(*this).Forget();
    // The lobby hears of a manual close only from the close button; leaving through the inventory
    // tab does not report one.
    if (lobby) lobby->ManualClosingWindow();
}

}  // namespace Meta::RecipeExecution::Presenters
