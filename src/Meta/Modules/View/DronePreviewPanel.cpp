/*
 * Fills the drone area of the window: module pairs go into the active slots by position,
 * parameters and level pass to child views, and clicks from every wired slot leave through the
 * single OnClickModule event. SetupSlots wires the slots itself before filling them.
 */
#include "Meta/Modules/View/DronePreviewPanel.h"

#include "platform/engine/GameObject.h"

namespace Meta::Modules::View {

void DronePreviewPanel::Wire() {
    if (_wired) return;
    _wired = true;
    for (size_t i = 0; i < activeSlots.size(); ++i) {
        ModuleSlot* slot = activeSlots[i].Get();
        if (!slot) continue;
        // The order is the position in activeSlots, so an unset handle leaves a gap: if entry 1 is
        // unset, its neighbours still get 0 and 2.
        slot->SetOrder(static_cast<int32_t>(i));
        slot->Wire();
        _clicks.push_back(slot->OnClick.Subscribe([this](ModuleSlot* clicked) { OnClickModule.Raise(clicked); }));
    }
}

void DronePreviewPanel::SetupSlot(ModuleSlot& slot, const Data::SetupModuleData& pair) {
    // Both halves of the pair are needed. Otherwise the view's pointers are cleared, so that it
    // does not go on holding the previous module.
    const bool filled = pair.data && pair.config;
    if (filled)
        slot.Setup(pair.data, pair.config);
    else if (auto* view = slot.ModuleView())
        view->CleanData();
    slot.SetupIsEmpty(!filled);
    // Done last because BaseModuleView::SetupView shows the marker when the record is
    // selectedForMerge; turning it off also makes the card a raycast target again.
    if (auto* view = slot.ModuleView()) view->SetSelectForMergeState(false);
}

void DronePreviewPanel::SetupSlots(const std::vector<Data::SetupModuleData>& pairs) {
    Wire();
    for (size_t i = 0; i < activeSlots.size(); ++i) {
        ModuleSlot* slot = activeSlots[i].Get();
        if (!slot) continue;
        const bool shown = i < pairs.size();
        slot->GetGameObject()->SetActive(shown);
        if (shown) SetupSlot(*slot, pairs[i]);
    }
}

void DronePreviewPanel::SetupParameters(const std::vector<Data::DroneParameterUiData>& rows) {
    if (auto* container = parametersContainer.Get()) container->SetupParameters(rows);
}

void DronePreviewPanel::SetDroneLevelView(int32_t level) {
    if (auto* p = preview.Get()) p->SetDroneLevelView(level);
}

}  // namespace Meta::Modules::View
