/*
 * Fills the window's fixed slot views from a list of data, decides which of them can be dragged,
 * and routes a drop to the planet's place. Setup stores the list, and the per-index override then
 * reads it to open or lock each card. A drop is resolved from the UI hits, remembered as the last
 * place and raised as an event. The buy button and the last view take turns in being visible.
 */
#include "Meta/Shuttles/View/ShuttleSlotsToPlanetPanel.h"

#include "platform/engine/GameObject.h"

#include <utility>

namespace Meta::Shuttles::View {

void ShuttleSlotsToPlanetPanel::OnEnable() { Listen(); }

void ShuttleSlotsToPlanetPanel::Start() { Listen(); }

// Runs from both OnEnable and Start, so a button handle that is empty at the first call can still
// be hooked at the second. The stored listener id prevents a double hook.
void ShuttleSlotsToPlanetPanel::Listen() {
    if (auto* button = buySlotForHardButton.Get(); button && !_buyListener)
        _buyListener = button->OnClick().AddListener([this] { _onBuySlotForHardButton.Raise(); });
}

void ShuttleSlotsToPlanetPanel::OnDisable() {
    if (auto* button = buySlotForHardButton.Get(); button && _buyListener)
        button->OnClick().RemoveListener(*_buyListener);
    // Reset even if the button is gone, so that the next Listen can add a listener again.
    _buyListener.reset();
}

void ShuttleSlotsToPlanetPanel::Setup(std::vector<Data::ShuttleSlotViewData> datas) {
    // Stored before the views are set up, because SetupAndShowAtIndex looks its entry up here.
    _datas = std::move(datas);
    SetupViews();
}

void ShuttleSlotsToPlanetPanel::SetupAndShowAtIndex(DraggableShuttleSlotView* card, int index) {
    if (!card) return;
    auto* slot = card->ShuttleSlotView();
    if (!slot) return;
    // With four entries and six views, indexes 0 to 3 open and 4 and 5 are locked. This flag also
    // guards the list access in the drag check below.
    const bool opened = index >= 0 && static_cast<size_t>(index) < _datas.size();
    if (opened)
        slot->SetOpenedView(_datas[static_cast<size_t>(index)]);
    else
        slot->SetLockedView();
    if (auto* draggable = card->Draggable())
        draggable->SetDraggable(opened && IsDraggable(_datas[static_cast<size_t>(index)]));
    slot->Show();
}

void ShuttleSlotsToPlanetPanel::SetupAndShowAsCopy(DraggableShuttleSlotView* copy, DraggableShuttleSlotView* card) {
    if (!copy || !card || !copy->ShuttleSlotView() || !card->ShuttleSlotView()) return;
    copy->ShuttleSlotView()->SetOpenedView(card->ShuttleSlotView()->Data());
    copy->ShuttleSlotView()->Show();
}

void ShuttleSlotsToPlanetPanel::Hide(DraggableShuttleSlotView* card) {
    if (card && card->ShuttleSlotView()) card->ShuttleSlotView()->Hide();
}

void ShuttleSlotsToPlanetPanel::Show(DraggableShuttleSlotView* card) {
    if (card && card->ShuttleSlotView()) card->ShuttleSlotView()->Show();
}

bool ShuttleSlotsToPlanetPanel::TryFindRaycast(const std::vector<engine::ui::RaycastResult>& results,
                                               DraggableShuttleSlotView* card) {
    for (const auto& hit : results) {
        auto* go = hit.gameObject.Get();
        // The hit may be a child of the place, hence the search up through the parents. A place
        // that refuses drops is passed over and the next hit is tried.
        auto* place = go ? go->GetComponentInParent<PlanetShuttleSlotView>() : nullptr;
        if (place && place->IsEnabledDropInSlot()) {
            // Set before the event, so that listeners can read LastDropPlanetShuttleSlotView.
            _planetSlot = place;
            OnDropOnPlanetShuttleSlotView.Raise(card);
            return true;
        }
    }
    return false;
}

void ShuttleSlotsToPlanetPanel::SetAbilityToBuyShuttleSlotForHard(bool able) {
    if (auto* button = buySlotForHardButton.Get()) button->GetGameObject()->SetActive(able);
    if (!Views.empty())
        if (auto* last = Views.back().Get()) last->GetGameObject()->SetActive(!able);
}

void ShuttleSlotsToPlanetPanel::UpdateShuttleView(const Data::ShuttleSlotViewData& data) {
    for (const auto& card : Views) {
        auto* item = card.Get();
        auto* slot = item ? item->ShuttleSlotView() : nullptr;
        // Views without data are skipped, and an id that no view holds changes nothing.
        if (!slot || !slot->Data() || slot->Data()->ShuttleSlotId != data.ShuttleSlotId) continue;
        slot->SetOpenedView(data);
        // Worked out again because new data can bring a planet, which ends dragging.
        if (auto* draggable = item->Draggable()) draggable->SetDraggable(IsDraggable(data));
        slot->Show();
    }
}

}  // namespace Meta::Shuttles::View
