/*
 * Shows each content group's chance as a share of the total, one row per group, and raises a close
 * event from either of its two buttons. The buttons do not hide the panel themselves: whoever
 * handles the event does so through Hide.
 */
#include "Meta/Shop/View/ChestRollInfoPanel.h"

#include "Meta/Modules/RollRarityNames.h"
#include "Meta/Shop/Events/ChestCloseInfoButtonEvent.h"

namespace Meta::Shop::View {

void ChestRollInfoPanel::Show(const std::vector<Chests::Configs::ChestContentGroup>& groups) {
    // Chances are weights and need not add up to 1 or 100: 3 and 1 give shares of 0.75 and 0.25.
    float sum = 0;
    for (const auto& group : groups) sum += group.Chance;
    for (size_t i = 0; i < rollViews.size(); ++i) {
        auto* view = rollViews[i].Get();
        if (!view) continue;
        // Spare rows are hidden. Groups beyond the last row are not drawn, but still count in the
        // sum.
        const bool shown = i < groups.size();
        view->GetGameObject()->SetActive(shown);
        if (!shown) continue;
        // The position in the list is taken as the rarity, so the order of the groups matters.
        const auto index = static_cast<int32_t>(i);
        // All chances 0: no share rather than a division by zero.
        view->SetRarity(index, Modules::RollRarityNames::ToRarityName(index), sum > 0 ? groups[i].Chance / sum : 0.f);
    }
    if (auto* object = root.Get()) object->SetActive(true);
}

void ChestRollInfoPanel::Hide() {
    if (auto* object = root.Get()) object->SetActive(false);
}

void ChestRollInfoPanel::OnEnable() {
    for (auto* button : {closeButton.Get(), okButton.Get()})
        if (button)
            _listeners.push_back({button, button->OnClick().AddListener(
                                              [this] { DispatchEvent(Events::ChestCloseInfoButtonEvent{}); })});
}

void ChestRollInfoPanel::OnDisable() {
    for (const auto& listener : _listeners)
        if (auto* button = listener.button.Get()) button->OnClick().RemoveListener(listener.id);
    _listeners.clear();
}

}  // namespace Meta::Shop::View
