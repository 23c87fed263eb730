/*
 * Keeps the module list behind the scrolling cards and decides what a dropped card landed on.
 * Setup stores the pairs, SetupAndShowAtIndex fills a card from them, and TryFindRaycast turns a
 * drop into one of three events. The slot that was hit is stored just before its event goes out,
 * so listeners find it through the matching LastDrop getter.
 */
#include "Meta/Modules/View/ModulesInventoryPanel.h"

#include "platform/engine/GameObject.h"

#include <utility>

namespace Meta::Modules::View {

namespace {

// The hit object or its parents carry the widget (a slot's icon child is what the ray meets).
template <class T>
T* Carried(engine::GameObject* hit) {
    return hit ? hit->GetComponentInParent<T>() : nullptr;
}

}  // namespace

void ModulesInventoryPanel::Setup(std::vector<Data::SetupModuleData> datas) {
    // Stored first, because cards look their pair up in _datas by index.
    _datas = std::move(datas);
    SetupViews(static_cast<int>(_datas.size()));
}

void ModulesInventoryPanel::MakeInteractive(bool state) {
    if (auto* button = changeSortingButton.Get()) button->SetInteractable(state);
}

bool ModulesInventoryPanel::TryFindRaycast(const std::vector<engine::ui::RaycastResult>& results,
                                           DraggableModuleView* card) {
    // The first hit that carries a target decides; hits without one are passed over. Merge and
    // active slots return true, while the break slot and a drop on no target return false.
    for (const auto& hit : results) {
        // A merge slot is a slot too, so it is asked first.
        if (auto* merge = Carried<MergeModuleSlot>(hit.gameObject.Get())) {
            _lastMerge = merge;
            OnDropModuleOnMergeSlot.Raise(card);
            return true;
        }
        if (auto* breakView = Carried<BreakModuleView>(hit.gameObject.Get())) {
            _lastBreak = breakView;
            OnDropModuleOnBreakSlot.Raise(card);
            // The break panel only offers the break: the card goes back into the list at once.
            ForceResetButtonUi();
            return false;
        }
        if (auto* slot = Carried<ModuleSlot>(hit.gameObject.Get())) {
            _lastSlot = slot;
            OnDropModuleOnSlot.Raise(card);
            return true;
        }
    }
    return false;
}

void ModulesInventoryPanel::SetupAndShowAtIndex(DraggableModuleView* card, int index) {
    // With three pairs, indices 0 to 2 are filled; any other index leaves the card as it is.
    if (!card || index < 0 || static_cast<size_t>(index) >= _datas.size()) return;
    const auto& pair = _datas[static_cast<size_t>(index)];
    if (auto* view = card->BaseView()) {
        view->Setup(pair.data, pair.config);
        view->Show();
    }
}

void ModulesInventoryPanel::SetupAndShowAsCopy(DraggableModuleView* copy, DraggableModuleView* card) {
    if (!copy || !card || !copy->BaseView() || !card->BaseView()) return;
    copy->BaseView()->Setup(card->BaseView()->Data(), card->BaseView()->Config());
    copy->BaseView()->Show();
}

void ModulesInventoryPanel::Hide(DraggableModuleView* card) {
    if (card && card->BaseView()) card->BaseView()->Hide();
}

void ModulesInventoryPanel::Show(DraggableModuleView* card) {
    if (card && card->BaseView()) card->BaseView()->Show();
}

void ModulesInventoryPanel::Start() {
    if (_sortWired) return;
    if (auto* button = changeSortingButton.Get()) {
        _sortListener = button->OnClick().AddListener([this] { SwitchSorting.Raise(); });
        // Set only once a button was found, so OnDestroy removes a listener that was really added.
        _sortWired = true;
    }
}

void ModulesInventoryPanel::OnDestroy() {
    if (auto* button = changeSortingButton.Get(); button && _sortWired) button->OnClick().RemoveListener(_sortListener);
    DraggableViewsWithScrollPanel::OnDestroy();
}

}  // namespace Meta::Modules::View
