/*
 * Joins the window's parts to its outside user. Construct subscribes to the planet switch, the
 * planet's place, the slots panel and two buttons, and each signal is raised again as an event of
 * the window. In the other direction, calls are handed to the part concerned and do nothing if its
 * handle is empty. OnDestroy takes all the listeners off.
 */
#include "Meta/Shuttles/View/ShuttleSlotsWindowView.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"

#include <utility>

namespace Meta::Shuttles::View {

tasks::Task<void> ShuttleSlotsWindowView::Construct() {
    // The drag copy follows the finger in canvas units.
    if (auto* panel = slotsPanel.Get(); panel && !panel->canvas)
        panel->canvas = GetGameObject()->GetComponentInParent<engine::ui::Canvas>();
    Subscribe();
    return BaseWindow::Construct();
}

void ShuttleSlotsWindowView::OnDestroy() { Unsubscribe(); }

// Hooks only the handles that are set at this moment. The flag goes up even if some are empty, so
// the parts must be assigned before Construct; a second call does nothing.
void ShuttleSlotsWindowView::Subscribe() {
    if (_subscribed) return;
    _subscribed = true;
    auto& subs = _subscriptions;
    if (auto* widget = planetSwitchWidget.Get()) {
        subs.push_back(widget->OnSelectCurrentPlanetButton().Subscribe(
            [this](const std::string& id) { OnSelectCurrentPlanetButton.Raise(id); }));
        subs.push_back(widget->OnPreviousPlanetButton().Subscribe(
            [this](const std::string& id) { OnPreviousPlanetButton.Raise(id); }));
        subs.push_back(
            widget->OnNextPlanetButton().Subscribe([this](const std::string& id) { OnNextPlanetButton.Raise(id); }));
    }
    if (auto* place = planetShuttleSlotView.Get())
        subs.push_back(place->OnTryClearSlot().Subscribe([this] { OnTryClearPlanetShuttleSlot.Raise(); }));
    if (auto* panel = slotsPanel.Get()) {
        subs.push_back(panel->OnBuySlotForHardButton().Subscribe([this] { OnBuySlotForHardButton.Raise(); }));
        subs.push_back(panel->OnDropOnPlanetShuttleSlotView.Subscribe(
            [this](DraggableShuttleSlotView* v) { OnDropOnPlanetShuttleSlotView.Raise(v); }));
        subs.push_back(
            panel->OnClickView.Subscribe([this](DraggableShuttleSlotView* v) { OnClickOnShuttleSlot.Raise(v); }));
    }
    // Button listeners are removed by id, so each id is kept beside its button's handle.
    if (auto* b = goToSlotsWindowButton.Get())
        _buttons.emplace_back(goToSlotsWindowButton,
                              b->OnClick().AddListener([this] { OnGoToSlotsWindowButton.Raise(); }));
    if (auto* b = exitButton.Get())
        _buttons.emplace_back(exitButton, b->OnClick().AddListener([this] { OnCloseButton.Raise(); }));
}

// The listeners capture `this`, so they must not outlive the window. Buttons that are already gone
// are skipped, and lowering the flag allows a new Subscribe.
void ShuttleSlotsWindowView::Unsubscribe() {
    _subscriptions.clear();
    for (auto& [button, id] : _buttons)
        if (auto* b = button.Get()) b->OnClick().RemoveListener(id);
    _buttons.clear();
    _subscribed = false;
}

std::string ShuttleSlotsWindowView::CurrentPlanetId() const {
    return planetSwitchWidget ? planetSwitchWidget->CurrentPlanetId() : std::string();
}

bool ShuttleSlotsWindowView::IsPlanetShuttleSlotAbleToDrop() const {
    // Without a place the answer is false, so the caller needs no check of its own.
    return planetShuttleSlotView && planetShuttleSlotView->IsEnabledDropInSlot();
}

// Writes straight to the slot view inside the place. Data without a shuttle icon gives the empty
// look.
void ShuttleSlotsWindowView::SetCurrentPlanetShuttleSlotViewWithShuttle(const Data::ShuttleSlotViewData& data) {
    if (auto* place = planetShuttleSlotView.Get())
        if (auto* slot = place->slotView.Get()) slot->SetOpenedView(data);
}

void ShuttleSlotsWindowView::SetCurrentPlanetShuttleSlotViewWithoutShuttle() {
    // No data means the empty look, not the locked one, so the place still reads as free for a
    // drop.
    if (auto* place = planetShuttleSlotView.Get())
        if (auto* slot = place->slotView.Get()) slot->SetOpenedView(std::nullopt);
}

void ShuttleSlotsWindowView::SetPlanetInSwitchWidget(const std::string& planetId, const std::string& name,
                                                     const std::string& icon, bool switchButtonsVisible) {
    if (auto* widget = planetSwitchWidget.Get()) {
        widget->SetPlanetData(planetId, name, icon);
        widget->SetSwitchButtonsVisibility(switchButtonsVisible);
    }
}

void ShuttleSlotsWindowView::InitializeSlotsPanel(
    std::shared_ptr<const UI::Components::DraggableViews::IUiCameraProvider> camera) {
    // Without a panel the camera is simply let go.
    if (auto* panel = slotsPanel.Get()) panel->Initialize(std::move(camera));
}

void ShuttleSlotsWindowView::SetupSlotsPanel(std::vector<Data::ShuttleSlotViewData> datas) {
    // The list is taken by value and moved along, so a caller that moves it in pays for no copy.
    if (auto* panel = slotsPanel.Get()) panel->Setup(std::move(datas));
}

void ShuttleSlotsWindowView::SetAbilityToBuyShuttleSlotForHard(bool able) {
    if (auto* panel = slotsPanel.Get()) panel->SetAbilityToBuyShuttleSlotForHard(able);
}

void ShuttleSlotsWindowView::UpdateShuttleView(const Data::ShuttleSlotViewData& data) {
    if (auto* panel = slotsPanel.Get()) panel->UpdateShuttleView(data);
}

}  // namespace Meta::Shuttles::View
