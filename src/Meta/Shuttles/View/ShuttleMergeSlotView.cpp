/*
 * Switches a merge place between its three looks and relays its button. The stored data, not the
 * look, decides whether the place is free, so an example looks filled but still counts as free.
 */
#include "Meta/Shuttles/View/ShuttleMergeSlotView.h"

#include <utility>

namespace Meta::Shuttles::View {

void ShuttleMergeSlotView::OnEnable() { Listen(); }

// Templates set the parts after adding the view, so the first enable may come too early.
void ShuttleMergeSlotView::Start() { Listen(); }

// Called from both OnEnable and Start; the stored listener id keeps one press from being raised
// twice.
void ShuttleMergeSlotView::Listen() {
    if (auto* button = selectButton.Get(); button && !_listener)
        _listener = button->OnClick().AddListener([this] { _onSelectButton.Raise(this); });
}

void ShuttleMergeSlotView::OnDisable() {
    if (auto* button = selectButton.Get(); button && _listener) button->OnClick().RemoveListener(*_listener);
    // Forgotten even when the button is gone, so the next enable can listen again.
    _listener.reset();
}

// Parts that are not set are skipped, so a template may leave some out.
void ShuttleMergeSlotView::SetLook(bool active, float alpha, bool interactable) {
    if (auto* go = activeRoot.Get()) go->SetActive(active);
    if (auto* go = freeRoot.Get()) go->SetActive(!active);
    if (auto* group = canvasGroup.Get()) group->SetAlpha(alpha);
    if (auto* button = selectButton.Get()) button->SetInteractable(interactable);
}

void ShuttleMergeSlotView::SetFree() {
    SetLook(false, 1.f, false);
    _data.reset();
}

void ShuttleMergeSlotView::SetShuttle(std::shared_ptr<Data::ShuttleViewData> data) {
    SetLook(true, 1.f, true);
    _data = std::move(data);
    if (auto* view = shuttleView.Get()) view->Setup(_data);
}

void ShuttleMergeSlotView::SetShuttleExample(const Data::ShuttleViewData& data) {
    SetLook(true, exampleCanvasGroupAlphaValue, false);
    // Dropping the data keeps IsFree true, so a real shuttle can still take this place.
    _data.reset();
    // A copy: the example is neither equipped nor picked for the merge.
    auto example = std::make_shared<Data::ShuttleViewData>(data.ID(), data.Info(), data.StarsCount(), false);
    if (auto* view = shuttleView.Get()) view->Setup(example);
}

}  // namespace Meta::Shuttles::View
