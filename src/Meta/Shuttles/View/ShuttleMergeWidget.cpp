/*
 * Treats the merge places as one row: relays their button presses as a single event, answers
 * whether the row is free or full, and fills or clears it together with the result. Handles that
 * are not set are passed over throughout.
 */
#include "Meta/Shuttles/View/ShuttleMergeWidget.h"

#include <utility>

namespace Meta::Shuttles::View {

void ShuttleMergeWidget::OnEnable() { Subscribe(); }

void ShuttleMergeWidget::Start() { Subscribe(); }

void ShuttleMergeWidget::Subscribe() {
    // Start calls this again after OnEnable, and a second set of subscriptions would relay a press
    // twice. If no place was set the first time, the list is still empty and Start gets another
    // try.
    if (!_subscriptions.empty()) return;
    for (const auto& view : views)
        if (auto* slot = view.Get())
            _subscriptions.push_back(slot->OnSelectButton().Subscribe(
                [this](ShuttleMergeSlotView* s) { _onMergeViewSelectButton.Raise(s); }));
}

void ShuttleMergeWidget::OnDisable() { _subscriptions.clear(); }

// Takes the first free place in row order; a place showing an example counts as free. With none
// free, slot is set to null.
bool ShuttleMergeWidget::TryGetFirstFreeMergeSlot(ShuttleMergeSlotView*& slot) const {
    for (const auto& view : views)
        if (auto* s = view.Get(); s && s->IsFree()) {
            slot = s;
            return true;
        }
    slot = nullptr;
    return false;
}

bool ShuttleMergeWidget::GetIsAllMergeSlotsFree() const {
    for (const auto& view : views)
        if (view.Get() && !view->IsFree()) return false;
    return true;
}

bool ShuttleMergeWidget::GetIsAllMergeSlotsFull() const {
    // Stays false until a real place is seen, so a row whose handles are all unset is not reported
    // as full.
    bool any = false;
    for (const auto& view : views) {
        if (!view.Get()) continue;
        if (view->IsFree()) return false;
        any = true;
    }
    return any;
}

// The example also clears the data of the places it covers, so a shuttle held anywhere but in the
// chosen place leaves the row. A null chosen covers them all.
void ShuttleMergeWidget::SetShuttlePreviewInMergeSlot(const ShuttleMergeSlotView* chosen,
                                                      const Data::ShuttleViewData& shuttle,
                                                      std::shared_ptr<Data::ShuttleViewData> result) {
    for (const auto& view : views)
        if (auto* slot = view.Get(); slot && slot != chosen) slot->SetShuttleExample(shuttle);
    // Shown as a held shuttle, at full alpha, but its button is not relayed because Subscribe
    // walks the row alone.
    if (auto* slot = resultView.Get()) slot->SetShuttle(std::move(result));
}

void ShuttleMergeWidget::Clear() {
    for (const auto& view : views)
        if (auto* slot = view.Get()) slot->SetFree();
    if (auto* slot = resultView.Get()) slot->SetFree();
}

std::shared_ptr<Data::ShuttleViewData> ShuttleMergeWidget::ResultData() const {
    return resultView.Get() ? resultView->Data() : nullptr;
}

}  // namespace Meta::Shuttles::View
