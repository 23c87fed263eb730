/*
 * Fills the cards of the inventory from a stored list of shuttle records, routes drops to slots
 * and filters the cards by star count. Hiding works on two levels: Hide and Show switch the
 * picture inside a card, while the star filters switch the card's whole object. One level
 * therefore does not undo the other.
 */
#include "Meta/Shuttles/View/ShuttlesInventoryViewPanel.h"

#include "platform/engine/GameObject.h"

#include <utility>

namespace Meta::Shuttles::View {

namespace {

// The hit object or its parents carry the widget (a slot's icon child is what the ray meets).
template <class T>
T* Carried(engine::GameObject* hit) {
    return hit ? hit->GetComponentInParent<T>() : nullptr;
}

}  // namespace

// Cards whose handle is empty or that have no ShuttleView are skipped, so callbacks may use both
// references without checks.
template <class F>
void ShuttlesInventoryViewPanel::ForEachItem(F&& f) const {
    for (const auto& card : Views)
        if (auto* item = card.Get())
            if (auto* view = item->ShuttleView()) f(*item, *view);
}

void ShuttlesInventoryViewPanel::Setup(std::vector<std::shared_ptr<Data::ShuttleViewData>> datas) {
    _datas = std::move(datas);
    // The records must be stored first, since SetupAndShowAtIndex reads them from _datas by index.
    SetupViews(static_cast<int>(_datas.size()));
}

void ShuttlesInventoryViewPanel::SetupAndShowAtIndex(DraggableShuttleView* card, int index) {
    // The negative check comes before the cast, which would turn -1 into a huge unsigned number. A
    // bad index leaves the card as it was.
    if (!card || index < 0 || static_cast<size_t>(index) >= _datas.size()) return;
    if (auto* view = card->ShuttleView()) {
        view->Setup(_datas[static_cast<size_t>(index)]);
        view->Show();
    }
}

void ShuttlesInventoryViewPanel::SetupAndShowAsCopy(DraggableShuttleView* copy, DraggableShuttleView* card) {
    if (!copy || !card || !copy->ShuttleView() || !card->ShuttleView()) return;
    // Both cards now share one record, so a merge mark set through either is stored for both.
    copy->ShuttleView()->Setup(card->ShuttleView()->Data());
    copy->ShuttleView()->Show();
}

void ShuttlesInventoryViewPanel::Hide(DraggableShuttleView* card) {
    if (card && card->ShuttleView()) card->ShuttleView()->Hide();
}

void ShuttlesInventoryViewPanel::Show(DraggableShuttleView* card) {
    if (card && card->ShuttleView()) card->ShuttleView()->Show();
}

bool ShuttlesInventoryViewPanel::TryFindRaycast(const std::vector<engine::ui::RaycastResult>& results,
                                                DraggableShuttleView* card) {
    // Merge slots get a full pass of their own, so one further down the hit list still wins over a
    // nearer shuttle slot. A merge slot that refuses drops is passed over and the search goes on.
    for (const auto& hit : results)
        if (auto* merge = Carried<ShuttleMergeSlotView>(hit.gameObject.Get()); merge && merge->enableDropInSlot) {
            // Stored before the event is raised, so handlers can ask LastDropShuttleMergeSlotView
            // where the card landed.
            _lastMergeSlot = merge;
            OnDropOnMergeSlot.Raise(card);
            return true;
        }
    for (const auto& hit : results)
        if (auto* slot = Carried<ShuttleSlotView>(hit.gameObject.Get())) {
            _lastSlot = slot;
            OnDropOnShuttleSlot.Raise(card);
            return true;
        }
    return false;
}

void ShuttlesInventoryViewPanel::UpdateShuttleView(const std::shared_ptr<Data::ShuttleViewData>& data) {
    if (!data) return;
    ForEachItem([&](DraggableShuttleView&, ShuttleView& view) {
        if (view.Data() && view.Data()->ID() == data->ID()) {
            view.Setup(data);
            view.Show();
        }
    });
}

void ShuttlesInventoryViewPanel::HideAllShuttlesExceptStarsCount(int32_t stars) {
    ForEachItem([&](DraggableShuttleView& item, ShuttleView& view) {
        // A card without data is hidden here, whereas HideAllShuttlesOfStarsCount leaves such a
        // card alone.
        item.GetGameObject()->SetActive(view.Data() && view.Data()->StarsCount() == stars);
    });
}

void ShuttlesInventoryViewPanel::HideAllShuttlesOfStarsCount(int32_t stars) {
    ForEachItem([&](DraggableShuttleView& item, ShuttleView& view) {
        if (view.Data() && view.Data()->StarsCount() == stars) item.GetGameObject()->SetActive(false);
    });
}

void ShuttlesInventoryViewPanel::ShowAllShuttlesHidedToStarsCount() {
    ForEachItem([](DraggableShuttleView& item, ShuttleView&) { item.GetGameObject()->SetActive(true); });
}

void ShuttlesInventoryViewPanel::ClearSelectedForMergeInShuttles() {
    ForEachItem([](DraggableShuttleView&, ShuttleView& view) { view.SetSelectForMergeState(false); });
}

DraggableShuttleView* ShuttlesInventoryViewPanel::FindItem(const std::string& shuttleId) const {
    DraggableShuttleView* found = nullptr;
    ForEachItem([&](DraggableShuttleView& item, ShuttleView& view) {
        // The walk cannot stop early, so the check on found keeps the first match.
        if (!found && view.Data() && view.Data()->ID() == shuttleId) found = &item;
    });
    return found;
}

}  // namespace Meta::Shuttles::View
