/*
 * Runs the inventory window: it turns events from the view's root element into selections, sale
 * offers and sales, and refreshes the lists when resources change. ConstructWindow subscribes,
 * fills the panels and selects a first item; DeconstructWindow drops the listeners again.
 * Selection, slider and tab handlers all go through InfoFor, which prices an item for the active
 * tab, and ShowWidgetInfo, which shows or hides the offer. The view is reached through a handle
 * and checked at each use, because callbacks can arrive after the window has gone.
 */
#include "Meta/Inventory/Presenters/InventoryWindowPresenter.h"

#include "Analytics/Services/IGameAnalytics.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Inventory/Events/InventoryCategoryButtonEvent.h"
#include "Meta/Inventory/Events/SaleResourceButtonEvent.h"
#include "Meta/Inventory/Events/SaleSliderValueChangeEvent.h"
#include "Meta/Inventory/Events/SelectItemViewEvent.h"
#include "Meta/Inventory/Services/InventoryActionTransmitter.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "Meta/RecipeExecution/Commands/ShowRecipeExecutionWindowCommand.h"
// The crafting window's command is built from these.
#include "Game/Items/Configs/ItemsDatabase.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/RecipeExecution/Configs/CraftingRecipesDatabase.h"
#include "Meta/RecipeExecution/Configs/MeltingRecipesDatabase.h"
#include "Meta/Talents/Services/RecipeTalentsService.h"
#include "Meta/RecipeExecution/Events/CraftButtonCraftFeatureTabEvent.h"
#include "Meta/RecipeExecution/Events/MeltButtonCraftFeatureTabEvent.h"
#include "Meta/RecipeExecution/Services/CraftingService.h"
#include "Meta/RecipeExecution/Services/MeltingService.h"
#include "UI/Components/Events/CloseWindowButtonEvent.h"
#include "UI/IconsConverter/Providers/IconTextProvider.h"
#include "packages/windows/IWindowService.h"

#include <stdexcept>
#include <utility>

namespace Meta::Inventory::Presenters {

using RecipeExecution::RecipeExecutionType;

InventoryWindowPresenter::InventoryWindowPresenter(
    std::shared_ptr<Models::InventoryWindowModel> model, View::InventoryWindowView* window,
    Windows::IWindowService& windowService, std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
    std::shared_ptr<Quests::Services::QuestsWrapper> quests, std::shared_ptr<Lobby::Services::LobbyService> lobby,
    std::shared_ptr<Analytics::Services::IGameAnalytics> analytics,
    std::shared_ptr<UI::IconsConverter::Providers::IconTextProvider> icons,
    std::shared_ptr<RecipeExecution::Services::MeltingService> melting,
    std::shared_ptr<RecipeExecution::Services::CraftingService> crafting,
    std::shared_ptr<Services::InventoryActionTransmitter> transmitter)
    : BasePresenter(std::move(model), window, windowService), _commands(std::move(commands)),
      _quests(std::move(quests)), _lobby(std::move(lobby)), _analytics(std::move(analytics)), _icons(std::move(icons)),
      _melting(std::move(melting)), _crafting(std::move(crafting)), _transmitter(std::move(transmitter)),
      _tutorial(std::make_unique<InventoryTutorialPresenter>(window)) {
    // Tests the members, since the parameters have been moved from by now. The optional services
    // are checked where they are used.
    if (!Model || !_commands || !_melting || !_crafting)
        throw std::invalid_argument("InventoryWindowPresenter: a collaborator is missing");
    // The transmitter listens from construction on, before ConstructWindow adds the presenter's
    // own listeners. Both use the same root, so RemoveAllListeners ends both, and only a new
    // presenter sets the transmitter's up again.
    if (window && _transmitter) _transmitter->Configure(*window);
}

InventoryWindowPresenter::~InventoryWindowPresenter() = default;

// Two groups of listeners: those on the model and the recipe services are kept in _subscriptions,
// those on the view belong to its root. DeconstructWindow has to clear both, as all of them
// capture this.
void InventoryWindowPresenter::Subscribe(View::InventoryWindowView& view) {
    _subscriptions.push_back(Model->OnGameResourcesUpdate().Subscribe([this] { UpdatePanels(); }));
    // Looks the window up when the event fires, not when subscribing, so a slot that frees up
    // later finds either a live window or null.
    _subscriptions.push_back(_melting->OnFreeSlotFromExecution().Subscribe([this] {
        if (auto* v = WindowInstance.Get(); v && v->featureTabs) v->featureTabs->UpdateMeltingIndicator(true);
    }));
    _subscriptions.push_back(_crafting->OnFreeSlotFromExecution().Subscribe([this] {
        if (auto* v = WindowInstance.Get(); v && v->featureTabs) v->featureTabs->UpdateCraftingIndicator(true);
    }));
    auto* root = view.RootUIElement();
    // Without a root the window gets no input handling, but the subscriptions above stay active.
    if (!root) return;
    root->AddEventListener<UI::Components::Events::CloseWindowButtonEvent>(
        [this](UI::Components::Events::CloseWindowButtonEvent&) { OnCloseClick(); });
    root->AddEventListener<Events::InventoryCategoryButtonEvent>(
        [this](Events::InventoryCategoryButtonEvent& e) { OnCategoryClick(e.Category); });
    root->AddEventListener<Events::SelectItemViewEvent>(
        [this](Events::SelectItemViewEvent& e) { OnSelectItem(e.Category, e.ItemId); });
    root->AddEventListener<Events::SaleSliderValueChangeEvent>(
        [this](Events::SaleSliderValueChangeEvent& e) { OnSliderValueChange(e.ItemId, e.Value); });
    root->AddEventListener<Events::SaleResourceButtonEvent>(
        [this](Events::SaleResourceButtonEvent& e) { OnSaleClick(e.ItemId, e.CountToSale, e.CostForSaleCount); });
    root->AddEventListener<RecipeExecution::Events::CraftButtonCraftFeatureTabEvent>(
        [this](RecipeExecution::Events::CraftButtonCraftFeatureTabEvent&) {
            OnFeatureTabClick(RecipeExecutionType::Crafting);
        });
    root->AddEventListener<RecipeExecution::Events::MeltButtonCraftFeatureTabEvent>(
        [this](RecipeExecution::Events::MeltButtonCraftFeatureTabEvent&) {
            OnFeatureTabClick(RecipeExecutionType::Melting);
        });
}

tasks::Task<Windows::Common::IPresenter*> InventoryWindowPresenter::ConstructWindow() {
    View::InventoryWindowView* view = WindowInstance.Get();
    if (!view) throw std::runtime_error("The inventory window has been destroyed");
    Subscribe(*view);
    // Slots get the icon provider before UpdatePanels fills them with data.
    for (const auto& panel : view->panels)
        if (auto* p = panel.Get())
            for (const auto& slot : p->views)
                if (auto* s = slot.Get()) s->Construct(_icons);
    // The last two values, melting then crafting, come from the recipe talents; keep that order,
    // as both are plain bools.
    if (auto* tabs = view->featureTabs.Get())
        tabs->UpdateView({true, false, false, Model->GetIsMeltAvailable(), Model->GetIsCraftAvailable()});
    // Must come before ResetSelection, which reads the active category to find the first item and
    // its boost.
    view->SetActiveCategory(view->startCategory);
    UpdatePanels();
    ResetSelection();
    // Indicators are set after the tabs' UpdateView. This covers slots that were already free on
    // opening; the subscriptions report those that free up later.
    if (auto* tabs = view->featureTabs.Get()) {
        if (_melting->NeedShowIndicator()) tabs->UpdateMeltingIndicator(true);
        if (_crafting->NeedShowIndicator()) tabs->UpdateCraftingIndicator(true);
    }
    return BasePresenter::ConstructWindow();
}

tasks::Task<void> InventoryWindowPresenter::DeconstructWindow() {
    // Ends the model and service callbacks first, and does so even if the window is already
    // destroyed.
    _subscriptions.clear();
    if (auto* view = WindowInstance.Get())
        if (auto* root = view->RootUIElement()) root->RemoveAllListeners();
    return BasePresenter::DeconstructWindow();
}

void InventoryWindowPresenter::UpdatePanels() {
    auto* view = WindowInstance.Get();
    if (!view) return;
    // Built once for all panels, including the hidden tabs, so that switching tabs needs no
    // rebuild.
    const auto datas = Model->BuildCategoryDatas();
    for (const auto& handle : view->panels) {
        auto* panel = handle.Get();
        if (!panel) continue;
        // Matched by category, not by position, so panels and configuration may be in different
        // orders. A panel without a matching entry keeps its content.
        for (const auto& data : datas)
            if (data.InventoryCategory == panel->GetInventoryCategory()) panel->UpdateView(data);
        // New data may have removed the selected item, so each panel goes back to its first one.
        panel->SelectFirst();
    }
}

std::optional<Data::ResourceSaleWidgetInfo> InventoryWindowPresenter::InfoFor(const std::string& itemId,
                                                                              float value) const {
    auto* view = WindowInstance.Get();
    // The active tab sets the sell boost; with no window the default tab is used, whose boost is
    // 0.
    const auto active = view ? view->ActiveCategory() : InventoryCategory::Default;
    return Model->GetResourceSaleWidgetInfo(itemId, value, active);
}

// Selects the first item of each panel and offers the active tab's first item with the slider at
// full.
void InventoryWindowPresenter::ResetSelection() {
    auto* view = WindowInstance.Get();
    if (!view) return;
    // Stays empty if no panel matches the active category; InfoFor then returns nothing and the
    // sale widget is hidden.
    std::string first;
    for (const auto& handle : view->panels)
        if (auto* panel = handle.Get(); panel && panel->GetInventoryCategory() == view->ActiveCategory()) {
            first = panel->FirstItemId();
            break;
        }
    const auto info = InfoFor(first, 1.f);
    for (const auto& handle : view->panels)
        if (auto* panel = handle.Get()) panel->SelectFirst();
    ShowWidgetInfo(info);
}

void InventoryWindowPresenter::ShowWidgetInfo(const std::optional<Data::ResourceSaleWidgetInfo>& info) {
    auto* view = WindowInstance.Get();
    auto* widget = view ? view->saleWidget.Get() : nullptr;
    if (!widget) return;
    if (!info) {
        widget->Hide();
        return;
    }
    widget->UpdateView(*info);
    // Uses the corrected value, not the one the player dragged to: with 3 held and the slider at
    // 0.2, nothing whole can be sold and the slider drops to 0.
    widget->SetSliderValue(info->SliderValue);
    widget->Show();
}

void InventoryWindowPresenter::OnCategoryClick(InventoryCategory category) {
    if (auto* view = WindowInstance.Get()) view->SetActiveCategory(category);
    // Runs after the switch, so the new tab's first item is priced with the new tab's boost.
    ResetSelection();
}

void InventoryWindowPresenter::OnSelectItem(InventoryCategory category, const std::string& itemId) {
    // Marks the item only in panels of the clicked category; other tabs keep their own selection.
    if (auto* view = WindowInstance.Get())
        for (const auto& handle : view->panels)
            if (auto* panel = handle.Get(); panel && panel->GetInventoryCategory() == category)
                panel->SelectItems(itemId);
    // A new selection starts with the whole stock on offer.
    ShowWidgetInfo(InfoFor(itemId, 1.f));
}

void InventoryWindowPresenter::OnSliderValueChange(const std::string& itemId, float value) {
    // Recomputes count and price from the current stock at each move of the slider.
    ShowWidgetInfo(InfoFor(itemId, value));
}

void InventoryWindowPresenter::OnSaleClick(const std::string& itemId, double count, double totalPrice) {
    // Removal decides the sale: if it fails, no quest progress, coins or analytics follow, and the
    // selection stays as it was.
    if (!Model->TryRemoveResource(itemId, count)) return;
    if (_quests) _quests->CheckProgress(Quests::QuestType::SellResource, static_cast<float>(count), itemId);
    Model->AddCoins(totalPrice);
    if (_analytics) _analytics->SendResourceSellEvent(itemId, count);
    // Renews the offer, as the one just used no longer fits the stock. The lists themselves are
    // refreshed by UpdatePanels through the model's event.
    ResetSelection();
}

void InventoryWindowPresenter::OnCloseClick() {
    // Copied before the hide call, after which members of this presenter must not be read.
    auto lobby = _lobby;
    WindowService.HidePopupWindow(*this).Forget();
    if (lobby) lobby->ManualClosingWindow();
}

void InventoryWindowPresenter::OnFeatureTabClick(RecipeExecutionType type) {
    // Held here: hiding the popup disposes this presenter.
    auto commands = _commands;
    WindowService.HidePopupWindow(*this).Forget();
    // Works on the local copy and the by-value type only, so it can open the recipe window after
    // this presenter has gone. If no command is available, the inventory just closes.
    if (auto command = commands->GetAsyncCommand<RecipeExecution::Commands::ShowRecipeExecutionWindowCommand>())
        command->AsyncExecute(type).Forget();
}

}  // namespace Meta::Inventory::Presenters
