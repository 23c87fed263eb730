/*
 * Shows slot data in a fixed row of views and passes their select presses on as one event carrying
 * the slot id. Listeners are added on enable or start and dropped on disable. Both ways of
 * changing slot data end by recounting the busy label, so the label follows the views and not a
 * separate counter.
 */
#include "Meta/Shuttles/View/ShuttleSlotsWidget.h"

#include "platform/engine/GameObject.h"

#include <string>

namespace Meta::Shuttles::View {

void ShuttleSlotsWidget::OnEnable() { Listen(); }

void ShuttleSlotsWidget::Start() { Listen(); }

void ShuttleSlotsWidget::Listen() {
    if (auto* button = buySlotForHardButton.Get(); button && !_buyListener)
        _buyListener = button->OnClick().AddListener([this] { _onBuySlotForHardButton.Raise(); });
    // A filled list means the views are already hooked. Views added after that are not picked up
    // until the widget is disabled and enabled again.
    if (!_subscriptions.empty()) return;
    for (const auto& view : views)
        if (auto* slot = view.Get())
            _subscriptions.push_back(slot->OnSelectButton().Subscribe(
                [this](const std::string& id) { _onShuttleSlotSelectButton.Raise(id); }));
}

void ShuttleSlotsWidget::OnDisable() {
    if (auto* button = buySlotForHardButton.Get(); button && _buyListener)
        button->OnClick().RemoveListener(*_buyListener);
    _buyListener.reset();
    // Emptying the list is also what lets the next Listen subscribe afresh.
    _subscriptions.clear();
}

void ShuttleSlotsWidget::SetShuttleSlotsViews(const std::vector<Data::ShuttleSlotViewData>& datas) {
    for (size_t i = 0; i < views.size(); ++i) {
        auto* slot = views[i].Get();
        if (!slot) continue;
        if (i < datas.size())
            slot->SetOpenedView(datas[i]);
        else
            slot->SetLockedView();
    }
    UpdateBusyLabel();
}

void ShuttleSlotsWidget::SetAbilityToBuyShuttleSlotForHard(bool able) {
    // The button and the last view are never switched on together here: able shows the button and
    // hides the view, and the reverse.
    if (auto* button = buySlotForHardButton.Get()) button->GetGameObject()->SetActive(able);
    if (!views.empty())
        if (auto* last = views.back().Get()) last->GetGameObject()->SetActive(!able);
}

void ShuttleSlotsWidget::UpdateShuttleSlotView(const Data::ShuttleSlotViewData& data) {
    // A view already holding this slot id wins. Failing that, the first view that is not opened
    // takes the data, as when a slot has just been added; with neither, the data is not shown.
    ShuttleSlotView* target = nullptr;
    for (const auto& view : views)
        if (auto* slot = view.Get(); slot && slot->Data() && slot->Data()->ShuttleSlotId == data.ShuttleSlotId)
            target = slot;
    if (!target)
        for (const auto& view : views)
            if (auto* slot = view.Get(); slot && !slot->IsOpened()) {
                target = slot;
                break;
            }
    if (target) target->SetOpenedView(data);
    UpdateBusyLabel();
}

std::string ShuttleSlotsWidget::BusyText(int32_t busy, int32_t opened) {
    return std::to_string(busy) + " / " + std::to_string(opened) + " busy";
}

void ShuttleSlotsWidget::UpdateBusyLabel() {
    auto* label = slotsBusyLabel.Get();
    if (!label) return;
    int32_t busy = 0;
    int32_t opened = 0;
    // Empty handles count for neither number. Four opened views, two of them with a shuttle, give
    // "2 / 4 busy".
    for (const auto& view : views)
        if (auto* slot = view.Get()) {
            busy += slot->IsBusy() ? 1 : 0;
            opened += slot->IsOpened() ? 1 : 0;
        }
    label->SetText(BusyText(busy, opened));
}

}  // namespace Meta::Shuttles::View
