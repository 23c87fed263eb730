/*
 * Connects the modules window to the module rules. ConstructWindow readies the service, subscribes
 * to the window's events and fills its panels; from then on clicks and drops become service calls,
 * and the service's update signal runs Redraw, which refills the panels from the service's state.
 * DeconstructWindow drops those subscriptions, whose handlers point back at this presenter and the
 * service. Rolled modules go on to the reward claim window.
 */
#include "Meta/Modules/Presenters/ModulesWindowPresenter.h"

#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Modules/Commands/HideModulesWindowCommand.h"
#include "Meta/Modules/Configs/ModulesDatabase.h"
#include "Meta/Modules/Configs/RollModuleDatabase.h"
#include "Meta/Modules/Factories/DraggableModulesViewFactory.h"
#include "Meta/Modules/Services/ModulesService.h"
#include "Meta/Modules/Transmitters/ModulesActionTransmitter.h"
#include "Meta/RewardsClaim/Commands/ShowRewardClaimWindowCommand.h"
#include "Meta/RewardsClaim/Services/RewardsClaimProvider.h"
#include "Meta/Talents/Services/TalentsService.h"
#include "packages/windows/IWindowService.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Meta::Modules::Presenters {

namespace {

// Lets the initializer list build the tutorial helper from a reference: a null model throws here,
// before it is dereferenced and before the constructor body can check it.
const Models::ModulesWindowModel& Required(const std::shared_ptr<Models::ModulesWindowModel>& model) {
    if (!model) throw std::invalid_argument("ModulesWindowPresenter needs its model");
    return *model;
}

// Joins a record with its catalogue entry, found by ID. A null record gives an empty pair, so an
// empty slot keeps its place in the list.
Data::SetupModuleData Pair(const Services::ModulesService& service, const std::shared_ptr<Data::ModuleData>& data) {
    if (!data) return {};
    return {service.GetModule(data->ID), data};
}

}  // namespace

// The first camera provider is used and the others are ignored; with none the camera is null. The
// lobby may be null as well, so the check below leaves it out and OnClose tests it. The base takes
// the model first, which is why the tutorial helper is built from Model and not from the
// moved-from argument.
ModulesWindowPresenter::ModulesWindowPresenter(
    std::shared_ptr<Models::ModulesWindowModel> model, View::ModulesWindowView* window,
    Windows::IWindowService& windowService, std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
    std::shared_ptr<Factories::DraggableModulesViewFactory> viewFactory,
    std::vector<std::shared_ptr<UI::Components::DraggableViews::IUiCameraProvider>> uiCameras,
    std::shared_ptr<RewardsClaim::Services::RewardsClaimProvider> rewardsClaim,
    std::shared_ptr<Lobby::Services::LobbyService> lobby,
    std::shared_ptr<Transmitters::ModulesActionTransmitter> transmitter)
    : BasePresenter(std::move(model), window, windowService), _commands(std::move(commands)),
      _viewFactory(std::move(viewFactory)), _uiCamera(uiCameras.empty() ? nullptr : std::move(uiCameras.front())),
      _rewardsClaim(std::move(rewardsClaim)), _lobby(std::move(lobby)), _transmitter(std::move(transmitter)),
      _tutorial(window, Required(Model)) {
    if (!Model || !_commands || !_viewFactory || !_rewardsClaim || !_transmitter)
        throw std::invalid_argument("ModulesWindowPresenter: a collaborator is missing");
    // Before the presenter's own listeners: tutorials hear of the window as soon as it exists.
    if (window) _transmitter->Configure(*window);
}

ModulesWindowPresenter::~ModulesWindowPresenter() = default;

// For handlers that cannot go on without the window. Redraw and the roll info handler test the
// handle themselves and quietly stop.
View::ModulesWindowView& ModulesWindowPresenter::ViewOrThrow() const {
    View::ModulesWindowView* view = WindowInstance.Get();
    if (!view) throw std::runtime_error("The modules window has been destroyed");
    return *view;
}

tasks::Task<Windows::Common::IPresenter*> ModulesWindowPresenter::ConstructWindow() {
    View::ModulesWindowView& view = ViewOrThrow();
    auto& service = Model->Service();
    // Slots are synced and old merge choices dropped before the subscription below, so an update
    // signalled by either call does not redraw a window that is still being set up.
    service.SyncSlotsCount();
    service.ClearMergeModules();

    // Comes before FillInventory, as this gives the panel its source of cards.
    if (auto* inventory = view.inventoryPanel.Get()) inventory->Initialize(_viewFactory, _uiCamera);
    view.SelectDronePreviewTab(false);

    // The service is shared and can outlive the window, so DeconstructWindow has to reset this
    // subscription.
    _modulesUpdated = service.ModulesUpdated().Subscribe([this] { Redraw(); });
    Subscribe(view);

    // The first fill is made directly. Unlike Redraw it does not call SortModules, and it leaves
    // out the merge panel, whose choices were cleared above.
    FillInventory(view);
    FillActiveSlots(view);
    FillDrone(view);
    const auto& database = Model->Database();
    view.SetupRollPrices(database.rollModulePrice.value, database.rollX10ModulesPrice.value);
    // Redraw does not set this again; ModulesTutorialPresenter applies the same rule when it
    // switches the window's interactivity.
    if (auto* tab = view.mergeModulesButton.Get()) tab->SetInteractable(Model->MergeTabIsActive());
    return BasePresenter::ConstructWindow();
}

tasks::Task<void> ModulesWindowPresenter::DeconstructWindow() {
    // Both kinds of subscription end before the base takes the window down, so these handlers do
    // not run during or after that.
    _modulesUpdated.Reset();
    _viewSubscriptions.clear();
    return BasePresenter::DeconstructWindow();
}

void ModulesWindowPresenter::Subscribe(View::ModulesWindowView& view) {
    // Handlers that capture this reference are bound to the service object itself, not to the
    // local name, so they still work after the method returns. The model must stay alive as long
    // as they do.
    auto& service = Model->Service();
    auto& subs = _viewSubscriptions;
    subs.push_back(view.DropModuleOnSlot.Subscribe([this](View::DraggableModuleView* c) { OnDropModuleOnSlot(c); }));
    subs.push_back(
        view.DropModuleOnMergeSlot.Subscribe([this](View::DraggableModuleView* c) { OnDropModuleOnMergeSlot(c); }));
    subs.push_back(
        view.DropModuleOnBreakSlot.Subscribe([this](View::DraggableModuleView* c) { OnDropModuleOnBreakSlot(c); }));
    subs.push_back(
        view.TryClickDropModuleOnSlot.Subscribe([this](View::DraggableModuleView* c) { OnClickInventoryModule(c); }));
    subs.push_back(view.OnClickActiveModule.Subscribe([this](View::ModuleSlot* s) { OnClickActiveModule(s); }));
    subs.push_back(view.OnClickMergeModule.Subscribe([&service](View::ModuleSlot* s) {
        // A negative order is read as place 0, because casting -1 to size_t would give a huge
        // index.
        if (s) service.RemoveModuleFromMergeSlot(static_cast<size_t>(std::max(0, s->Order())));
    }));
    // Redraw is called outright, so the panels are refilled whether or not the clearing signals an
    // update. The inventory needs it too, since its list depends on the merge panel being active.
    subs.push_back(view.UpdateForMergePanel.Subscribe([this, &service] {
        service.ClearMergeModules();
        Redraw();
    }));
    subs.push_back(view.OnTryMergeButtonClick.Subscribe([&service] { service.TryMergeModules(); }));
    subs.push_back(view.EquipButtonClick.Subscribe([&service](View::BaseModuleView* v) {
        if (v && v->Data()) service.TryAddActiveModuleToFreeSlot(v->Data());
    }));
    subs.push_back(view.UnEquipButtonClick.Subscribe([this](View::ModuleSlot* s) { OnUnEquip(s); }));
    subs.push_back(view.BreakModuleFromPanel.Subscribe([&service](View::DraggableModuleView* c) {
        if (c && c->BaseView() && c->BaseView()->Data()) service.BreakModule(c->BaseView()->Data());
    }));
    // Both roll buttons share ClaimRolled, which deals with a roll that gave no modules.
    subs.push_back(view.RollOneClick.Subscribe([this, &service] { ClaimRolled(service.TryPurchaseOneModule()); }));
    subs.push_back(view.RollX10Click.Subscribe([this, &service] { ClaimRolled(service.TryPurchaseX10Modules()); }));
    subs.push_back(view.RollInfoButtonClick.Subscribe([this] {
        const auto& rolls = Model->RollDatabase();
        const auto single = rolls.GetItem(Data::RollModuleType::BaseRoll);
        const auto ten = rolls.GetItem(Data::RollModuleType::RollX10);
        // Both tables are needed; if one is missing the panel does not open.
        if (single && ten)
            if (auto* v = WindowInstance.Get()) v->ShowRollInfoPanel(*single, *ten);
    }));
    // Redraw sorts before it fills, so the new order reaches the inventory at once.
    subs.push_back(view.SwitchSorting.Subscribe([this, &service] {
        service.SwitchSorting();
        Redraw();
    }));
    subs.push_back(view.OnCloseButtonClick.Subscribe([this] { OnClose(); }));
}

// Does nothing when the window is gone, so a late update is harmless to the caller. Sorting
// precedes the fills because the inventory is read from the service afterwards. This runs on
// ModulesUpdated, so SortModules must not raise that signal, or the two would call each other
// without end.
void ModulesWindowPresenter::Redraw() {
    View::ModulesWindowView* view = WindowInstance.Get();
    if (!view) return;
    Model->Service().SortModules();
    FillInventory(*view);
    FillActiveSlots(*view);
    FillMergePanel(*view);
    FillDrone(*view);
}

void ModulesWindowPresenter::FillInventory(View::ModulesWindowView& view) const {
    const auto& service = Model->Service();
    std::vector<Data::SetupModuleData> pairs;
    // The panel's state decides which list the service is asked for, so the inventory has to be
    // refilled when the merge panel opens or closes.
    for (const auto& record : service.GetAllModules(view.IsMergePanelActive())) pairs.push_back(Pair(service, record));
    view.SetupAllModules(std::move(pairs));
}

void ModulesWindowPresenter::FillActiveSlots(View::ModulesWindowView& view) const {
    auto& service = Model->Service();
    std::vector<Data::SetupModuleData> pairs;
    // Empty slots are passed on as empty pairs; the category key itself is not sent.
    for (const auto& [category, record] : service.ActiveModuleSlots()) pairs.push_back(Pair(service, record));
    view.SetupActiveModules(pairs);
}

void ModulesWindowPresenter::FillMergePanel(View::ModulesWindowView& view) const {
    const auto& service = Model->Service();
    const auto& merge = service.MergeModules();
    // Ready when there are at least three places and none is null: three records pass, two records
    // and a null do not, and neither does a list of two.
    const bool full = merge.size() > 2 && std::none_of(merge.begin(), merge.end(), [](const auto& m) { return !m; });
    view.SetMergeState(full);
    std::vector<Data::SetupModuleData> pairs;
    for (const auto& record : merge) pairs.push_back(Pair(service, record));
    view.SetupMergeModules(pairs);
}

// Parameters come from the modules service and the level from the talents, so the drone is
// refreshed along with the modules.
void ModulesWindowPresenter::FillDrone(View::ModulesWindowView& view) const {
    view.SetupDroneParameters(Model->Service().GetDroneParametersData());
    view.SetDroneLevelView(Model->Talents().GetDroneLevel());
}

void ModulesWindowPresenter::OnDropModuleOnSlot(View::DraggableModuleView* card) {
    // The event carries only the card, so the target is read back from the window, which must have
    // stored it before raising the event.
    View::ModuleSlot* slot = ViewOrThrow().LastDropModuleOnSlotSlot();
    if (!slot || !card || !card->BaseView() || !card->BaseView()->Data()) return;
    Model->Service().SwitchActiveModules(static_cast<int32_t>(slot->Category()), card->BaseView()->Data());
}

void ModulesWindowPresenter::OnDropModuleOnMergeSlot(View::DraggableModuleView* card) {
    View::MergeModuleSlot* slot = ViewOrThrow().LastDropMergeModuleSlot();
    if (!slot || !card || !card->BaseView() || !card->BaseView()->Data()) return;
    // Order 2 goes to place 2, while a negative order is raised to 0 before the cast.
    Model->Service().SwitchMergeModules(static_cast<size_t>(std::max(0, slot->Order())), card->BaseView()->Data());
}

void ModulesWindowPresenter::OnDropModuleOnBreakSlot(View::DraggableModuleView* card) {
    if (!card || !card->BaseView() || !card->BaseView()->Data()) return;
    const auto& record = card->BaseView()->Data();
    auto& service = Model->Service();
    // Nothing is broken yet: a module that may be broken only opens the panel with its price, and
    // the BreakModuleFromPanel handler does the breaking.
    if (!service.CanBreakModule(record)) return;
    ViewOrThrow().ShowBreakPanel(card, service.GetBreakModulePrice(record));
}

// A tap has two meanings. With the merge panel inactive it opens the info panel with the equip
// choice; otherwise it offers the module to a free merge slot, provided the card has data.
void ModulesWindowPresenter::OnClickInventoryModule(View::DraggableModuleView* card) {
    if (!card) return;
    View::ModulesWindowView& view = ViewOrThrow();
    if (!view.IsMergePanelActive()) {
        view.ShowModuleInfoPanelWithEquip(card->BaseView());
        return;
    }
    if (card->BaseView() && card->BaseView()->Data())
        Model->Service().TryAddMergeModuleToFreeSlot(card->BaseView()->Data());
}

void ModulesWindowPresenter::OnClickActiveModule(View::ModuleSlot* slot) {
    if (!slot) return;
    auto* shown = slot->ModuleView();
    // An empty slot, or a module without its catalogue entry, opens no panel.
    if (!shown || !shown->Data() || !shown->Config()) return;
    ViewOrThrow().ShowModuleInfoPanelWithUnEquip(slot);
}

void ModulesWindowPresenter::OnUnEquip(View::ModuleSlot* slot) {
    if (!slot) return;
    // The view is emptied before the service call, so a redraw set off by the removal finds the
    // slot already clear.
    if (auto* shown = slot->ModuleView()) shown->CleanData();
    Model->Service().RemoveModuleFromActiveSlot(slot->Order());
}

void ModulesWindowPresenter::ClaimRolled(const std::optional<Data::ModuleList>& rolled) {
    // An unpaid roll opened the shop instead; an empty roll has nothing to show.
    if (!rolled || rolled->empty()) return;
    // Stored before the window is asked for, since the show command is given no arguments and the
    // modules travel through the provider.
    _rewardsClaim->SetModulesClaimIds(*rolled);
    if (auto show = _commands->GetAsyncCommand<RewardsClaim::Commands::ShowRewardClaimWindowCommand>())
        show->AsyncExecute().Forget();
}

void ModulesWindowPresenter::OnClose() {
    // A repeated close click is ignored, so the popup is hidden and the lobby told once.
    if (_closing) return;
    _closing = true;
    // Held here: hiding the popup disposes this presenter.
    auto commands = _commands;
    auto lobby = _lobby;
    WindowService.HidePopupWindow(*this).Forget();
    if (auto hide = commands->GetAsyncCommand<Commands::HideModulesWindowCommand>()) hide->AsyncExecute().Forget();
    if (lobby) lobby->ManualClosingWindow(*this);
}

}  // namespace Meta::Modules::Presenters
