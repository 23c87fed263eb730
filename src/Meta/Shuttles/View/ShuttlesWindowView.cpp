/*
 * Stands between the window's parts and its presenter. Construct hooks the parts' events and the
 * buttons, and each signal is raised again as an event of the window, so the presenter need not
 * know the parts. In the other direction, calls are passed to the part concerned and do nothing
 * when its handle is empty. OnDestroy undoes the hooks, and SetInMergeView swaps the slot row for
 * the merge row.
 */
#include "Meta/Shuttles/View/ShuttlesWindowView.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"

#include <utility>

namespace Meta::Shuttles::View {

namespace {

// Accepts a null component, so callers can pass a handle's Get() straight in.
void SetActive(engine::Component* component, bool active) {
    if (component) component->GetGameObject()->SetActive(active);
}

}  // namespace

tasks::Task<void> ShuttlesWindowView::Construct() {
    // The drag copy follows the finger in canvas units.
    if (auto* inventory = inventoryViewPanel.Get(); inventory && !inventory->canvas)
        inventory->canvas = GetGameObject()->GetComponentInParent<engine::ui::Canvas>();
    // The events are hooked up before the base class starts its own construction, whose task is
    // what the caller awaits.
    Subscribe();
    return BaseWindow::Construct();
}

// The callbacks capture this window or pointers to its events, so they must not outlive it.
void ShuttlesWindowView::OnDestroy() { Unsubscribe(); }

void ShuttlesWindowView::Subscribe() {
    // A second Construct must not hook everything again, or one press of a button would raise its
    // event twice.
    if (_subscribed) return;
    _subscribed = true;
    auto& subs = _subscriptions;
    if (auto* merge = mergeWidget.Get())
        subs.push_back(merge->OnMergeViewSelectButton().Subscribe(
            [this](ShuttleMergeSlotView* s) { OnMergeViewSelectButton.Raise(s); }));
    if (auto* slots = slotsWidget.Get()) {
        subs.push_back(slots->OnShuttleSlotSelectButton().Subscribe(
            [this](const std::string& id) { OnShuttleSlotSelectButton.Raise(id); }));
        subs.push_back(slots->OnBuySlotForHardButton().Subscribe([this] { OnBuySlotForHardButton.Raise(); }));
    }
    if (auto* inventory = inventoryViewPanel.Get()) {
        subs.push_back(inventory->OnDropOnMergeSlot.Subscribe(
            [this](DraggableShuttleView* v) { OnDropShuttleOnMergeSlot.Raise(v); }));
        subs.push_back(inventory->OnDropOnShuttleSlot.Subscribe(
            [this](DraggableShuttleView* v) { OnDropOnShuttleSlot.Raise(v); }));
        subs.push_back(inventory->OnClickView.Subscribe([this](DraggableShuttleView* v) { OnShuttleClick.Raise(v); }));
    }
    // The table is local, but its pointers lead to members of the window. Each listener captures
    // the event pointer itself, so it stays usable after the table is gone.
    const std::pair<engine::Handle<engine::ui::Button>*, core::Event<>*> buttons[] = {
        {&mergeButton, &OnMergeButton},
        {&goToMergeButton, &OnGoToMergeButton},
        {&backToSlotsButton, &OnBackToSlotsButton},
        {&exitButton, &OnCloseButton},
        {&shuttleSlotsButton, &OnShuttleSlotsButton}};
    for (const auto& [button, event] : buttons)
        if (auto* b = button->Get())
            _buttons.emplace_back(*button, b->OnClick().AddListener([event] { event->Raise(); }));
}

// Button listeners are removed by the id that AddListener returned. The button's handle is stored
// beside that id, so the removal reaches the button that was hooked even if the window's member
// has since been given another. Resetting the flag lets Subscribe run again.
void ShuttlesWindowView::Unsubscribe() {
    _subscriptions.clear();
    for (auto& [button, id] : _buttons)
        if (auto* b = button.Get()) b->OnClick().RemoveListener(id);
    _buttons.clear();
    _subscribed = false;
}

// The shuttleSlotsButton is not switched here, although the template puts it in the same place as
// the back button. Its visibility is set separately through SetShuttleSlotsButtonActivity.
void ShuttlesWindowView::SetInMergeView(bool inMerge) {
    SetActive(mergeWidget.Get(), inMerge);
    SetActive(mergeButton.Get(), inMerge);
    SetActive(backToSlotsButton.Get(), inMerge);
    SetActive(slotsWidget.Get(), !inMerge);
    SetActive(goToMergeButton.Get(), !inMerge);
    // The button may have just appeared, so its state is matched to the slots as they are now.
    UpdateMergeButtonActivity();
}

void ShuttlesWindowView::UpdateMergeButtonActivity() {
    // Without a merge widget the button is made to take no touches.
    if (auto* button = mergeButton.Get()) button->SetInteractable(mergeWidget && mergeWidget->GetIsAllMergeSlotsFull());
}

void ShuttlesWindowView::SetShuttleSlotsButtonActivity(bool active) { SetActive(shuttleSlotsButton.Get(), active); }

void ShuttlesWindowView::SetShuttleSlotsViews(const std::vector<Data::ShuttleSlotViewData>& datas) {
    if (auto* slots = slotsWidget.Get()) slots->SetShuttleSlotsViews(datas);
}

void ShuttlesWindowView::SetAbilityToBuyShuttleSlotForHard(bool able) {
    if (auto* slots = slotsWidget.Get()) slots->SetAbilityToBuyShuttleSlotForHard(able);
}

void ShuttlesWindowView::UpdateShuttleSlotView(const Data::ShuttleSlotViewData& data) {
    if (auto* slots = slotsWidget.Get()) slots->UpdateShuttleSlotView(data);
}

void ShuttlesWindowView::SetupInventory(std::vector<std::shared_ptr<Data::ShuttleViewData>> datas) {
    // The list is handed over without copying it; when there is no panel it is discarded.
    if (auto* inventory = inventoryViewPanel.Get()) inventory->Setup(std::move(datas));
}

void ShuttlesWindowView::UpdateShuttleView(const std::shared_ptr<Data::ShuttleViewData>& data) {
    if (auto* inventory = inventoryViewPanel.Get()) inventory->UpdateShuttleView(data);
}

void ShuttlesWindowView::ClearMergeWidget() {
    if (auto* merge = mergeWidget.Get()) merge->Clear();
}

void ShuttlesWindowView::HideAllShuttlesExceptStarsCount(int32_t stars) {
    if (auto* inventory = inventoryViewPanel.Get()) inventory->HideAllShuttlesExceptStarsCount(stars);
}

void ShuttlesWindowView::HideAllShuttlesOfStarsCount(int32_t stars) {
    if (auto* inventory = inventoryViewPanel.Get()) inventory->HideAllShuttlesOfStarsCount(stars);
}

void ShuttlesWindowView::ShowAllShuttlesHidedToStarsCount() {
    if (auto* inventory = inventoryViewPanel.Get()) inventory->ShowAllShuttlesHidedToStarsCount();
}

void ShuttlesWindowView::ClearSelectedForMergeInShuttles() {
    if (auto* inventory = inventoryViewPanel.Get()) inventory->ClearSelectedForMergeInShuttles();
}

bool ShuttlesWindowView::TryGetFirstFreeMergeSlot(ShuttleMergeSlotView*& slot) const {
    // Cleared first, so the caller does not keep an old pointer when there is no merge widget.
    slot = nullptr;
    return mergeWidget && mergeWidget->TryGetFirstFreeMergeSlot(slot);
}

ShuttleSlotView* ShuttlesWindowView::LastDropShuttleSlotView() const {
    return inventoryViewPanel ? inventoryViewPanel->LastDropShuttleSlotView() : nullptr;
}

ShuttleMergeSlotView* ShuttlesWindowView::LastDropShuttleMergeSlotView() const {
    return inventoryViewPanel ? inventoryViewPanel->LastDropShuttleMergeSlotView() : nullptr;
}

std::shared_ptr<Data::ShuttleViewData> ShuttlesWindowView::MergeResultData() const {
    // Null here can mean that there is no merge widget, so callers must check before use.
    return mergeWidget ? mergeWidget->ResultData() : nullptr;
}

}  // namespace Meta::Shuttles::View
