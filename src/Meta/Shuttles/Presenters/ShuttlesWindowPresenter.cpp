/*
 * Turns view events of the shuttle popup into changes of slots and merges, and redraws the view
 * from the model afterwards. ConstructWindow connects the handlers and then draws the first state;
 * DeconstructWindow disconnects them. _isInMerge decides whether a tapped shuttle goes to a merge
 * slot or a shuttle slot. A merge stays in the view until OnMergeButton commits it to the model.
 * Handlers get the window through ViewOrNull and skip their drawing when it is gone, and both
 * exits share _closing.
 */
#include "Meta/Shuttles/Presenters/ShuttlesWindowPresenter.h"

#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Shuttles/Configs/ShuttlesConfig.h"
#include "Meta/Shuttles/Providers/ShuttleSlotsProvider.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Shuttles/Commands/ShowShuttleSlotsWindowCommand.h"
#include "Meta/Shuttles/Factories/DraggableShuttleViewsFactory.h"
#include "Meta/Shuttles/Providers/ShuttlesProvider.h"
#include "packages/windows/IWindowService.h"

#include <stdexcept>
#include <utility>

namespace Meta::Shuttles::Presenters {

// The camera and lobby may be absent. With no camera provider _uiCamera stays null, and with
// several the first one is used.
ShuttlesWindowPresenter::ShuttlesWindowPresenter(
    std::shared_ptr<Models::ShuttlesWindowModel> model, View::ShuttlesWindowView* window,
    Windows::IWindowService& windowService, std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
    std::shared_ptr<Factories::DraggableShuttleViewsFactory> factory,
    std::vector<std::shared_ptr<UI::Components::DraggableViews::IUiCameraProvider>> uiCameras,
    std::shared_ptr<Lobby::Services::LobbyService> lobby)
    : BaseShuttleDataPresenter(std::move(model), window, windowService), _commands(std::move(commands)),
      _factory(std::move(factory)), _uiCamera(uiCameras.empty() ? nullptr : std::move(uiCameras.front())),
      _lobby(std::move(lobby)) {
    // The members are tested, not the parameters, because the parameters have already been moved
    // from.
    if (!Model || !_commands || !_factory)
        throw std::invalid_argument("ShuttlesWindowPresenter: a collaborator is missing");
}

ShuttlesWindowPresenter::~ShuttlesWindowPresenter() = default;

tasks::Task<Windows::Common::IPresenter*> ShuttlesWindowPresenter::ConstructWindow() {
    View::ShuttlesWindowView* view = ViewOrNull();
    // Setup cannot go on without a window, so this throws, whereas the event handlers just return.
    if (!view) throw std::runtime_error("The shuttles window has been destroyed");
    // The handlers capture this, so the subscriptions must not outlive the presenter.
    auto& subs = _subscriptions;
    subs.push_back(Model->OnWalletUpdate().Subscribe([this] { DrawCurrencies(); }));
    subs.push_back(Model->OnShuttlesUpdate().Subscribe([this] { SetupInventory(); }));
    subs.push_back(view->OnCloseButton.Subscribe([this] { Close(); }));
    subs.push_back(view->OnShuttleSlotsButton.Subscribe([this] { GoToShuttleSlots(); }));
    subs.push_back(view->OnGoToMergeButton.Subscribe([this] { OnGoToMergeButton(); }));
    subs.push_back(view->OnBackToSlotsButton.Subscribe([this] { OnBackToSlotsButton(); }));
    subs.push_back(view->OnMergeButton.Subscribe([this] { OnMergeButton(); }));
    subs.push_back(
        view->OnShuttleSlotSelectButton.Subscribe([this](const std::string& id) { OnShuttleSlotSelectButton(id); }));
    subs.push_back(view->OnBuySlotForHardButton.Subscribe([this] { OnBuySlotForHardButton(); }));
    subs.push_back(view->OnShuttleClick.Subscribe([this](View::DraggableShuttleView* v) { OnShuttleClick(v); }));
    subs.push_back(view->OnDropShuttleOnMergeSlot.Subscribe(
        [this](View::DraggableShuttleView* v) { OnDropShuttleOnMergeSlot(v); }));
    subs.push_back(
        view->OnDropOnShuttleSlot.Subscribe([this](View::DraggableShuttleView* v) { OnDropOnShuttleSlot(v); }));
    subs.push_back(
        view->OnMergeViewSelectButton.Subscribe([this](View::ShuttleMergeSlotView* s) { OnMergeViewSelectButton(s); }));

    DrawCurrencies();
    // The panel gets its factory and camera before SetupInventory below hands it any items.
    if (auto* inventory = view->inventoryViewPanel.Get()) inventory->Initialize(_factory, _uiCamera);
    view->SetShuttleSlotsViews(CreateShuttleSlotViewDatas());
    view->SetAbilityToBuyShuttleSlotForHard(Model->IsAbleToBuyShuttleSlotForHard());
    view->ClearMergeWidget();
    UpdateIsInMergeWindow();
    SetupInventory();
    UpdateSlotsButton();
    return BaseShuttleDataPresenter::ConstructWindow();
}

tasks::Task<void> ShuttlesWindowPresenter::DeconstructWindow() {
    // Disconnected before the base teardown, so no event can reach a handler while the window is
    // being taken apart.
    _subscriptions.clear();
    return BaseShuttleDataPresenter::DeconstructWindow();
}

// The view asks for each amount through the callback, so the presenter need not know which
// currencies are drawn.
void ShuttlesWindowPresenter::DrawCurrencies() {
    if (auto* view = ViewOrNull()) view->DrawCurrencies([this](auto type) { return Model->GetCurrencyAmount(type); });
}

// Rebuilds the whole list, both at construction and on every shuttle update from the model. Null
// entries and shuttles that yield no view data are left out.
void ShuttlesWindowPresenter::SetupInventory() {
    auto* view = ViewOrNull();
    if (!view) return;
    std::vector<std::shared_ptr<Data::ShuttleViewData>> datas;
    // A copy: building the data must not meet a list that changes under it.
    const auto shuttles = Model->SortShuttleDatas(Model->ShouldSortShuttlesToMin());
    for (const auto& shuttle : shuttles)
        if (shuttle)
            if (auto data = CreateShuttleViewData(*shuttle)) datas.push_back(std::move(data));
    view->SetupInventory(std::move(datas));
    // The rebuilt items are all shown; merge mode hides the top stars again.
    if (_isInMerge) view->HideAllShuttlesOfStarsCount(Model->MaxStarsCountIsAbleToMerge());
}

// The button needs both conditions: even when the model allows shuttle slots, it is inactive
// during merge mode.
void ShuttlesWindowPresenter::UpdateSlotsButton() {
    if (auto* view = ViewOrNull()) view->SetShuttleSlotsButtonActivity(Model->IsAbleToUseShuttleSlots() && !_isInMerge);
}

// Applies _isInMerge to the view, so callers set the flag first.
void ShuttlesWindowPresenter::UpdateIsInMergeWindow() {
    auto* view = ViewOrNull();
    if (!view) return;
    view->SetInMergeView(_isInMerge);
    UpdateSlotsButton();
    if (_isInMerge)
        view->HideAllShuttlesOfStarsCount(Model->MaxStarsCountIsAbleToMerge());
    else
        view->ShowAllShuttlesHidedToStarsCount();
}

// Empties the merge widget but does not leave merge mode.
void ShuttlesWindowPresenter::ClearMerge() {
    auto* view = ViewOrNull();
    if (!view) return;
    view->ClearMergeWidget();
    // Showing everything comes first, to lift the one-star-count filter set by PutIntoMergeSlot.
    // In merge mode the shuttles too high to merge are then hidden again; in the other order they
    // would reappear.
    view->ShowAllShuttlesHidedToStarsCount();
    view->ClearSelectedForMergeInShuttles();
    if (_isInMerge) view->HideAllShuttlesOfStarsCount(Model->MaxStarsCountIsAbleToMerge());
    view->UpdateMergeButtonActivity();
}

void ShuttlesWindowPresenter::OnGoToMergeButton() {
    _isInMerge = true;
    UpdateIsInMergeWindow();
}

void ShuttlesWindowPresenter::OnBackToSlotsButton() {
    // Lowered before ClearMerge, which would otherwise hide the top-star shuttles again.
    _isInMerge = false;
    ClearMerge();
    UpdateIsInMergeWindow();
}

// A tap picks the target by itself: the first free merge slot in merge mode, otherwise the first
// free shuttle slot. With none free, nothing changes.
void ShuttlesWindowPresenter::OnShuttleClick(View::DraggableShuttleView* item) {
    auto* view = ViewOrNull();
    if (!view || !item) return;
    if (_isInMerge) {
        View::ShuttleMergeSlotView* slot = nullptr;
        if (view->TryGetFirstFreeMergeSlot(slot)) PutIntoMergeSlot(item, slot);
        return;
    }
    std::shared_ptr<Data::ShuttleSlotSaveData> slot;
    if (Model->TryGetFirstFreeShuttleSlot(slot) && slot) PutIntoSlot(item, slot->ID());
}

// The event carries only the dragged item, so the target is read from the view. A null target is
// passed on, and PutIntoMergeSlot then just redraws the item.
void ShuttlesWindowPresenter::OnDropShuttleOnMergeSlot(View::DraggableShuttleView* item) {
    auto* view = ViewOrNull();
    if (!view) return;
    PutIntoMergeSlot(item, view->LastDropShuttleMergeSlotView());
}

void ShuttlesWindowPresenter::OnDropOnShuttleSlot(View::DraggableShuttleView* item) {
    auto* view = ViewOrNull();
    if (!view || !item) return;
    auto* slot = view->LastDropShuttleSlotView();
    if (!slot || !slot->Data()) {
        // Nothing to put it in: the dragged item shows again.
        if (auto* shown = item->ShuttleView(); shown && shown->Data()) RefreshItem(shown->Data()->ID());
        return;
    }
    PutIntoSlot(item, slot->Data()->ShuttleSlotId);
}

// A missing or occupied slot, or a star count the model refuses, leaves the merge unchanged; the
// item is still redrawn at the end.
void ShuttlesWindowPresenter::PutIntoMergeSlot(View::DraggableShuttleView* item, View::ShuttleMergeSlotView* slot) {
    auto* view = ViewOrNull();
    auto* shown = item ? item->ShuttleView() : nullptr;
    if (!view || !shown || !shown->Data()) return;
    const auto data = shown->Data();
    if (slot && slot->IsFree() && Model->IsShuttleAbleToMerge(data->StarsCount())) {
        shown->SetSelectForMergeState(true);
        // Only the first shuttle of a merge passes this test, so it must run before SetShuttle
        // fills the slot. Put a two-star shuttle into an empty widget and the preview is built and
        // the list narrows to two-star shuttles; a second two-star shuttle skips the block and
        // just fills its slot.
        if (view->mergeWidget && view->mergeWidget->GetIsAllMergeSlotsFree()) {
            auto preview = CreateShuttleViewData(
                Extensions::CreateShuttleDataExtensions::CreateShuttleSaveDataToMergeResult(*item));
            view->mergeWidget->SetShuttlePreviewInMergeSlot(slot, *data, std::move(preview));
            view->HideAllShuttlesExceptStarsCount(data->StarsCount());
        }
        slot->SetShuttle(data);
    }
    view->UpdateShuttleView(data);
    view->UpdateMergeButtonActivity();
}

// Assigns a shuttle that is in no slot yet, replacing the slot's occupant. A shuttle already in a
// slot is not moved; its item is only redrawn.
void ShuttlesWindowPresenter::PutIntoSlot(View::DraggableShuttleView* item, const std::string& slotId) {
    auto* view = ViewOrNull();
    auto* shown = item ? item->ShuttleView() : nullptr;
    if (!view || !shown || !shown->Data()) return;
    const std::string shuttleId = shown->Data()->ID();
    if (Model->IsShuttleNotUsedInAnySlots(shuttleId) && !slotId.empty()) {
        // Empties the slot first, so that the old occupant's item is refreshed too. If the slot
        // holds A and B is dropped on it, A is removed and redrawn, then B is stored, the slot is
        // redrawn and finally B's item.
        OnShuttleSlotSelectButton(slotId);
        Model->SetShuttleInSlot(slotId, shuttleId);
        view->UpdateShuttleSlotView(CreateShuttleSlotViewData(slotId));
    }
    RefreshItem(shuttleId);
}

// Redraws one item from the model's current state; an id that yields no view data changes nothing.
void ShuttlesWindowPresenter::RefreshItem(const std::string& shuttleId) {
    auto* view = ViewOrNull();
    if (!view) return;
    auto data = CreateShuttleViewData(shuttleId);
    if (!data) return;
    // The merge mark is the item's own state: a refresh keeps it.
    if (auto* inventory = view->inventoryViewPanel.Get())
        if (auto* item = inventory->FindItem(shuttleId); item && item->ShuttleView() && item->ShuttleView()->Data())
            data->IsSelectedForMerge = item->ShuttleView()->Data()->IsSelectedForMerge;
    view->UpdateShuttleView(data);
}

// Takes a shuttle back out of a merge slot, leaving it there as an example only.
void ShuttlesWindowPresenter::OnMergeViewSelectButton(View::ShuttleMergeSlotView* slot) {
    auto* view = ViewOrNull();
    if (!view || !slot || !slot->Data()) return;
    auto data = slot->Data();
    data->IsSelectedForMerge = false;
    view->UpdateShuttleView(data);
    slot->SetShuttleExample(*data);
    // While another merge slot is still filled, the star filter has to stay. Once the last one is
    // emptied, ClearMerge brings the full list back.
    if (view->mergeWidget && view->mergeWidget->GetIsAllMergeSlotsFree()) ClearMerge();
    view->UpdateMergeButtonActivity();
}

// Serves both the tap on a slot and PutIntoSlot, which uses it to make room.
void ShuttlesWindowPresenter::OnShuttleSlotSelectButton(const std::string& slotId) {
    std::optional<std::string> removed;
    // The model is changed before the window is looked up, so the slot is emptied even if there is
    // nothing to redraw.
    if (!Model->TryClearShuttleSlot(slotId, removed)) return;
    auto* view = ViewOrNull();
    if (!view) return;
    view->UpdateShuttleSlotView(CreateShuttleSlotViewData(slotId));
    // The shuttle taken out is free again, and its inventory item must show that.
    if (removed) RefreshItem(*removed);
}

void ShuttlesWindowPresenter::OnBuySlotForHardButton() {
    std::shared_ptr<Data::ShuttleSlotSaveData> slot;
    if (!Model->TryAddNewShuttleSlotForHard(slot) || !slot) return;
    auto* view = ViewOrNull();
    if (!view) return;
    // Asked again after the purchase, since buying a slot can change whether another may be
    // bought.
    view->SetAbilityToBuyShuttleSlotForHard(Model->IsAbleToBuyShuttleSlotForHard());
    view->UpdateShuttleSlotView(CreateShuttleSlotViewData(*slot));
    UpdateSlotsButton();
}

// Replaces the shuttles in the merge slots with one new shuttle. It does nothing unless all merge
// slots are full and a result exists.
void ShuttlesWindowPresenter::OnMergeButton() {
    auto* view = ViewOrNull();
    if (!view || !view->mergeWidget || !view->mergeWidget->GetIsAllMergeSlotsFull()) return;
    const auto result = view->MergeResultData();
    if (!result) return;
    // The ids first: every removal rebuilds the inventory and may touch the slots' data.
    std::vector<std::string> ids;
    for (const auto& slot : view->mergeWidget->views)
        if (slot.Get() && slot->Data()) ids.push_back(slot->Data()->ID());
    std::optional<std::string> firstSlot;
    for (size_t i = 0; i < ids.size(); ++i) {
        // Looked up before the shuttle is removed, while the model can still link it to a slot.
        // Only the first id counts: if A sits in slot 1 and B in slot 2, merging A and B puts the
        // result into slot 1. If A sits in no slot, the result goes into none, even when B had
        // one.
        if (i == 0) Model->TryGetSlotOfShuttle(ids[i], firstSlot);
        Model->RemoveShuttle(ids[i]);
    }
    const auto merged = Model->AddShuttle(result->StarsCount());
    if (firstSlot && merged) {
        Model->SetShuttleInSlot(*firstSlot, merged->ID());
        RefreshItem(merged->ID());
    }
    // All slots are redrawn, because any of the removed shuttles may have occupied one.
    view->SetShuttleSlotsViews(CreateShuttleSlotViewDatas());
    ClearMerge();
}

void ShuttlesWindowPresenter::Close() {
    // A second close request, or one after GoToShuttleSlots, must not hide the popup again.
    if (_closing) return;
    _closing = true;
    // Held here: hiding the popup disposes this presenter.
    auto lobby = _lobby;
    WindowService.HidePopupWindow(*this).Forget();
    if (lobby) lobby->ManualClosingWindow(*this);
}

// Leaves for the slots window. Unlike Close, it does not report a manual closing to the lobby.
void ShuttlesWindowPresenter::GoToShuttleSlots() {
    if (_closing) return;
    _closing = true;
    // Copied to a local for the same reason as the lobby in Close: the member may be gone after
    // the hide call. If no command is found, the popup simply closes.
    auto commands = _commands;
    WindowService.HidePopupWindow(*this).Forget();
    if (auto show = commands->GetAsyncCommand<Commands::ShowShuttleSlotsWindowCommand>()) show->AsyncExecute().Forget();
}

}  // namespace Meta::Shuttles::Presenters
