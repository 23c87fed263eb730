/*
 * Runs the merge tab: it forwards slot and button clicks as the panel's own events, fills the
 * slots and previews what the merge gives. Wire sets the slot order and the listeners once, and
 * SetupSlots calls it first, since a slot's own Wire empties its view. The tab is shown and hidden
 * by switching the panel's whole game object, with _active kept in step.
 */
#include "Meta/Modules/View/MergeModulesPanel.h"

#include "Meta/Modules/View/DronePreviewPanel.h"
#include "platform/engine/GameObject.h"

#include <algorithm>

namespace Meta::Modules::View {

void MergeModulesPanel::Wire() {
    if (_wired) return;
    _wired = true;
    for (size_t i = 0; i < slots.size(); ++i) {
        MergeModuleSlot* slot = slots[i].Get();
        if (!slot) continue;
        slot->SetOrder(static_cast<int32_t>(i));
        slot->Wire();
        _clicks.push_back(slot->OnClick.Subscribe([this](ModuleSlot* clicked) { OnClickModule.Raise(clicked); }));
    }
    if (auto* b = tryMergeButton.Get()) _merge = b->OnClick().AddListener([this] { TryMergeButtonClick.Raise(); });
    DisablePanel();
}

void MergeModulesPanel::OnDestroy() {
    if (auto* b = tryMergeButton.Get(); b && _wired) b->OnClick().RemoveListener(_merge);
}

void MergeModulesPanel::EnablePanel() {
    _active = true;
    GetGameObject()->SetActive(true);
}

void MergeModulesPanel::DisablePanel() {
    _active = false;
    GetGameObject()->SetActive(false);
}

void MergeModulesPanel::SetMergeButtonState(bool state) {
    if (auto* b = tryMergeButton.Get()) {
        b->SetInteractable(state);
        if (auto* image = b->GetComponent<engine::ui::Image>())
            if (auto sprite = state ? normalButtonSprite : lockButtonSprite) image->SetSprite(sprite);
    }
    if (auto* text = mergeText.Get()) text->SetColor(state ? normalTextColor : lockTextColor);
}

// With a last level of 5, level 2 gives the text of entry 3 and level 5 gives entry 5 again. The
// index relies on LastLevel() naming an existing entry of talentData; the empty list is dealt with
// first.
std::string MergeModulesPanel::ResultText(const Configs::ModuleDataConfig& config, int32_t level) {
    if (config.talentData.empty()) return {};
    const int32_t next = std::clamp(level + 1, 0, config.LastLevel());
    return config.talentData[static_cast<size_t>(next)].shortText;
}

void MergeModulesPanel::SetupSlots(const std::vector<Data::SetupModuleData>& pairs) {
    Wire();
    BaseModuleView* result = finalModule.Get();
    // The preview starts out empty and comes back only when a complete pair turns up below.
    if (result) result->SetupIsEmpty(true);
    if (auto* text = mergeResultText.Get()) text->GetGameObject()->SetActive(false);
    for (size_t i = 0; i < slots.size(); ++i) {
        MergeModuleSlot* slot = slots[i].Get();
        if (!slot) continue;
        if (i >= pairs.size()) {
            slot->GetGameObject()->SetActive(false);
            continue;
        }
        const auto& pair = pairs[i];
        DronePreviewPanel::SetupSlot(*slot, pair);
        if (!pair.data || !pair.config) continue;
        // A complete pair overwrites the preview, so the last one decides the result; a pair of
        // level 2 shows as level 3.
        if (result) {
            result->Setup(pair.data, pair.config);
            result->SetLevelForce(pair.data->level + 1);
            result->SetupIsEmpty(false);
        }
        if (auto* text = mergeResultText.Get()) {
            text->SetText(ResultText(*pair.config, pair.data->level));
            text->GetGameObject()->SetActive(true);
        }
    }
    if (result) result->SetSelectForMergeState(false);
}

void MergeModulesPanel::MakeInteractive(bool state) {
    if (auto* b = tryMergeButton.Get()) b->SetInteractable(state);
}

}  // namespace Meta::Modules::View
