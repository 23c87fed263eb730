/*
 * Relays between the widgets of the modules window and whoever drives it. Construct hooks this
 * object to the panels and buttons, and Deconstruct unhooks it. In between, a widget signal is
 * raised again as one of the window's own events, and some taps and drags are also dispatched on
 * the root element. Data comes back the other way through the Setup, Set and Show calls, which
 * hand it to the panel concerned. Widgets are reached through handles checked before use, so a
 * missing panel makes its calls do nothing.
 */
#include "Meta/Modules/View/ModulesWindowView.h"

#include "Meta/Modules/Events/InventoryModuleClickEvent.h"
#include "Meta/Modules/Events/MergeTabClickEvent.h"
#include "UI/Components/Events/BeginDragEvent.h"
#include "UI/Components/Events/CloseWindowButtonEvent.h"
#include "UI/Components/Events/EndDragEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace Meta::Modules::View {

// Marks a tab by its sprite and blocks clicks on the selected one, so tapping the open tab again
// does not run its switch a second time. With selected true the button gets selectedButton and
// SetInteractable(false).
void ModulesWindowView::SetTab(engine::ui::Button* button, bool selected) {
    if (!button) return;
    // A missing image or an unset sprite leaves the current look alone; the interactable state
    // below is still updated.
    if (auto* image = button->GetComponent<engine::ui::Image>())
        if (auto sprite = selected ? selectedButton : normalButton) image->SetSprite(sprite);
    button->SetInteractable(!selected);
}

void ModulesWindowView::SelectDronePreviewTab(bool notify) {
    SetTab(dronePreviewButton.Get(), true);
    SetTab(mergeModulesButton.Get(), false);
    if (auto* drone = dronePreviewPanel.Get()) drone->GetGameObject()->SetActive(true);
    if (auto* merge = mergeModulesPanel.Get()) {
        merge->Wire();
        merge->DisablePanel();
    }
    // Raised after both panels have switched, so a handler that asks IsMergePanelActive is
    // answered for the new tab. The button listener uses the default argument, so a tap on the tab
    // does notify.
    if (notify) UpdateForMergePanel.Raise();
}

void ModulesWindowView::SelectMergeTab() {
    SetTab(dronePreviewButton.Get(), false);
    SetTab(mergeModulesButton.Get(), true);
    if (auto* drone = dronePreviewPanel.Get()) drone->GetGameObject()->SetActive(false);
    if (auto* merge = mergeModulesPanel.Get()) {
        merge->Wire();
        merge->EnablePanel();
    }
    UpdateForMergePanel.Raise();
    if (auto* r = root.Get()) r->DispatchEvent(Events::MergeTabClickEvent{});
}

void ModulesWindowView::ClickInventoryModule(DraggableModuleView* view) {
    TryClickDropModuleOnSlot.Raise(view);
    if (auto* r = root.Get()) r->DispatchEvent(Events::InventoryModuleClickEvent{view});
}

void ModulesWindowView::ClickExit() {
    // The close button itself sends the CloseWindowButtonEvent up to the root.
    OnCloseButtonClick.Raise();
}

void ModulesWindowView::SubscribeWidgets() {
    // The guard keeps a repeated call from doubling the handlers, which would raise every event
    // twice per tap. The handles are read once here: a widget assigned later stays unconnected
    // until UnsubscribeWidgets and another call.
    if (_subscribed) return;
    _subscribed = true;
    if (auto* inventory = inventoryPanel.Get()) {
        // The root event carries no payload, so the dragged view is dropped here. The lambdas
        // capture this, so the subscriptions must not outlive the window.
        _subscriptions.push_back(inventory->OnBeginDrag.Subscribe([this](DraggableModuleView*) {
            if (auto* r = root.Get()) r->DispatchEvent(UI::Components::Events::BeginDragEvent{});
        }));
        _subscriptions.push_back(inventory->OnEndDrag.Subscribe([this](DraggableModuleView*) {
            if (auto* r = root.Get()) r->DispatchEvent(UI::Components::Events::EndDragEvent{});
        }));
        _subscriptions.push_back(
            inventory->OnDropModuleOnSlot.Subscribe([this](DraggableModuleView* v) { DropModuleOnSlot.Raise(v); }));
        _subscriptions.push_back(inventory->OnDropModuleOnMergeSlot.Subscribe(
            [this](DraggableModuleView* v) { DropModuleOnMergeSlot.Raise(v); }));
        _subscriptions.push_back(inventory->OnDropModuleOnBreakSlot.Subscribe(
            [this](DraggableModuleView* v) { DropModuleOnBreakSlot.Raise(v); }));
        // Goes through ClickInventoryModule and not straight to an event, because the tap has to
        // reach the root as well.
        _subscriptions.push_back(
            inventory->OnClickView.Subscribe([this](DraggableModuleView* v) { ClickInventoryModule(v); }));
        _subscriptions.push_back(inventory->SwitchSorting.Subscribe([this] { SwitchSorting.Raise(); }));
    }
    if (auto* drone = dronePreviewPanel.Get())
        _subscriptions.push_back(
            drone->OnClickModule.Subscribe([this](ModuleSlot* s) { OnClickActiveModule.Raise(s); }));
    if (auto* merge = mergeModulesPanel.Get()) {
        _subscriptions.push_back(merge->TryMergeButtonClick.Subscribe([this] { OnTryMergeButtonClick.Raise(); }));
        _subscriptions.push_back(
            merge->OnClickModule.Subscribe([this](ModuleSlot* s) { OnClickMergeModule.Raise(s); }));
    }
    // The info click is only passed on: ShowRollInfoPanel needs both roll configs, which this view
    // does not hold.
    if (auto* roll = rollModuleView.Get()) {
        _subscriptions.push_back(roll->RollOneClick.Subscribe([this] { RollOneClick.Raise(); }));
        _subscriptions.push_back(roll->RollX10Click.Subscribe([this] { RollX10Click.Raise(); }));
        _subscriptions.push_back(roll->InfoButtonClick.Subscribe([this] { RollInfoButtonClick.Raise(); }));
    }
    if (auto* panel = breakModulePanel.Get())
        _subscriptions.push_back(
            panel->BreakModuleClick.Subscribe([this](DraggableModuleView* v) { BreakModuleFromPanel.Raise(v); }));
    if (auto* panel = moduleInfoPanel.Get()) {
        _subscriptions.push_back(
            panel->EquipButtonClick.Subscribe([this](BaseModuleView* v) { EquipButtonClick.Raise(v); }));
        _subscriptions.push_back(
            panel->UnEquipButtonClick.Subscribe([this](ModuleSlot* s) { UnEquipButtonClick.Raise(s); }));
    }
    // Button listeners are not Subscription objects, so their ids are kept in fields for removal
    // one by one.
    if (auto* b = mergeModulesButton.Get()) _mergeTab = b->OnClick().AddListener([this] { SelectMergeTab(); });
    if (auto* b = dronePreviewButton.Get()) _previewTab = b->OnClick().AddListener([this] { SelectDronePreviewTab(); });
    if (auto* exit = exitButton.Get())
        if (auto* b = exit->closeButton.Get()) _exit = b->OnClick().AddListener([this] { ClickExit(); });
}

void ModulesWindowView::UnsubscribeWidgets() {
    if (!_subscribed) return;
    _subscribed = false;
    // Covers the panel subscriptions only; the three button listeners below need their stored ids.
    // With the flag reset above, SubscribeWidgets can run again.
    _subscriptions.clear();
    if (auto* b = mergeModulesButton.Get()) b->OnClick().RemoveListener(_mergeTab);
    if (auto* b = dronePreviewButton.Get()) b->OnClick().RemoveListener(_previewTab);
    if (auto* exit = exitButton.Get())
        if (auto* b = exit->closeButton.Get()) b->OnClick().RemoveListener(_exit);
}

// The drop events carry only the dragged view, so a handler asks here, or in the two getters
// below, for the target it landed on. Null without an inventory panel.
ModuleSlot* ModulesWindowView::LastDropModuleOnSlotSlot() const {
    return inventoryPanel ? inventoryPanel->LastDropModuleOnSlotSlot() : nullptr;
}

MergeModuleSlot* ModulesWindowView::LastDropMergeModuleSlot() const {
    return inventoryPanel ? inventoryPanel->LastDropMergeModuleSlot() : nullptr;
}

BreakModuleView* ModulesWindowView::LastDropBreakModuleView() const {
    return inventoryPanel ? inventoryPanel->LastDropBreakModuleView() : nullptr;
}

// Taken by value so that the list can be moved on to the panel; a caller that passes a temporary
// avoids a copy.
void ModulesWindowView::SetupAllModules(std::vector<Data::SetupModuleData> pairs) {
    if (auto* panel = inventoryPanel.Get()) panel->Setup(std::move(pairs));
}

// Nothing is queued: if the panel handle is empty, the data is dropped and has to be sent again.
void ModulesWindowView::SetupActiveModules(const std::vector<Data::SetupModuleData>& pairs) {
    if (auto* panel = dronePreviewPanel.Get()) panel->SetupSlots(pairs);
}

void ModulesWindowView::SetupMergeModules(const std::vector<Data::SetupModuleData>& pairs) {
    if (auto* panel = mergeModulesPanel.Get()) panel->SetupSlots(pairs);
}

void ModulesWindowView::SetMergeState(bool state) {
    if (auto* panel = mergeModulesPanel.Get()) panel->SetMergeButtonState(state);
}

void ModulesWindowView::SetupDroneParameters(const std::vector<Data::DroneParameterUiData>& rows) {
    if (auto* panel = dronePreviewPanel.Get()) panel->SetupParameters(rows);
}

void ModulesWindowView::SetDroneLevelView(int32_t level) {
    if (auto* panel = dronePreviewPanel.Get()) panel->SetDroneLevelView(level);
}

void ModulesWindowView::SetupRollPrices(double single, double ten) {
    if (auto* roll = rollModuleView.Get()) roll->SetupPrices(single, ten);
}

void ModulesWindowView::ShowRollInfoPanel(const Configs::RollModuleConfig& single,
                                          const Configs::RollModuleConfig& ten) {
    if (auto* roll = rollModuleView.Get()) roll->ShowRollInfoPanel(single, ten);
}

void ModulesWindowView::ShowBreakPanel(DraggableModuleView* view, const Data::WalletUpdateData& payout) {
    if (auto* panel = breakModulePanel.Get()) panel->ShowPanel(view, payout);
}

// One panel serves both info cases. ShowPanel fills it, then the type call picks equip here or
// unequip in the method below.
void ModulesWindowView::ShowModuleInfoPanelWithEquip(BaseModuleView* view) {
    if (auto* panel = moduleInfoPanel.Get()) {
        panel->ShowPanel(view);
        panel->SetEquipType();
    }
}

void ModulesWindowView::ShowModuleInfoPanelWithUnEquip(ModuleSlot* slot) {
    if (auto* panel = moduleInfoPanel.Get()) {
        // A null slot is passed on as a null view, and SetUnEquipType then receives the null slot
        // too.
        panel->ShowPanel(slot ? slot->ModuleView() : nullptr);
        panel->SetUnEquipType(slot);
    }
}

// The window is itself an IInteractable, so the loop skips this; calling itself from there would
// recurse without end. The exit and the tabs are set directly, before the loop.
void ModulesWindowView::MakeInteractive(bool state) {
    if (auto* exit = exitButton.Get()) {
        if (auto* b = exit->closeButton.Get()) b->SetInteractable(state);
        exit->GetGameObject()->SetActive(state);
    }
    if (auto* b = mergeModulesButton.Get()) b->SetInteractable(state);
    if (auto* b = dronePreviewButton.Get()) b->SetInteractable(state);
    // Only shown widgets: a hidden panel keeps what it had.
    for (auto* widget : GetGameObject()->GetComponentsInChildren<UI::Components::DraggableViews::IInteractable>(false))
        if (widget != this) widget->MakeInteractive(state);
}

tasks::Task<void> ModulesWindowView::Construct() {
    // The drag copy follows the finger in canvas units.
    if (auto* inventory = inventoryPanel.Get(); inventory && !inventory->canvas)
        inventory->canvas = GetGameObject()->GetComponentInParent<engine::ui::Canvas>();
    // Widgets are connected before the base construction starts, so a signal sent during it is
    // already passed on.
    SubscribeWidgets();
    return BaseWindow::Construct();
}

tasks::Task<void> ModulesWindowView::Deconstruct() {
    // Disconnected before the base teardown, so taps made while that task runs no longer raise the
    // window's events.
    UnsubscribeWidgets();
    return BaseWindow::Deconstruct();
}

}  // namespace Meta::Modules::View
