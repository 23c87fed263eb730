/*
 * Fills the popup's item slots, core item and headers from view data. Refresh puts the list into
 * its plain state, and SetSpecialHeader and ShowMultiplier then add the reward look on top. They
 * have to follow Refresh, which undoes both.
 */
#include "Meta/LobbyPlanetPopup/View/PlanetItemsWidget.h"

#include <cstdio>

namespace Meta::LobbyPlanetPopup::View {

void PlanetItemsWidget::Refresh(const Data::PlanetItemsWidgetViewData& data) {
    _shown = 0;
    for (size_t i = 0; i < itemViews.size(); ++i) {
        auto* slot = itemViews[i].Get();
        if (!slot) continue;
        // With 5 slots and 3 items, slots 0 to 2 are filled and slots 3 and 4 are switched off, so
        // nothing from an earlier refresh stays visible.
        const bool active = i < data.ItemDatas.size();
        slot->GetGameObject()->SetActive(active);
        if (!active) continue;
        slot->Show(data.ItemDatas[i]);
        slot->SetMultiplierVisible(false);
        ++_shown;
    }
    if (auto* core = coreItemView.Get()) {
        core->GetGameObject()->SetActive(data.HasCoreItem());
        if (data.CoreData) core->Show(*data.CoreData);
        core->SetMultiplierVisible(false);
    }
    if (auto* header = defaultHeaderRoot.Get()) header->SetActive(true);
    if (auto* label = rewardHeaderLabel.Get()) label->GetGameObject()->SetActive(false);
    if (auto* root = multiplierRoot.Get()) root->SetActive(false);
}

void PlanetItemsWidget::SetSpecialHeader(const std::string& header) {
    if (auto* root = defaultHeaderRoot.Get()) root->SetActive(false);
    if (auto* label = rewardHeaderLabel.Get()) {
        label->SetText(header);
        label->GetGameObject()->SetActive(true);
    }
}

void PlanetItemsWidget::ShowMultiplier(float multiplier) {
    for (size_t i = 0; i < _shown && i < itemViews.size(); ++i)
        if (auto* slot = itemViews[i].Get()) slot->SetMultiplierVisible(true);
    if (auto* root = multiplierRoot.Get()) root->SetActive(true);
    if (auto* label = rewardMultiplierLabel.Get()) {
        char number[32];
        // %g drops trailing zeros: 2.0 gives "x2" and 1.5 gives "x1.5" with the default format. A
        // format without "{0}" gets the number appended.
        std::snprintf(number, sizeof number, "%g", static_cast<double>(multiplier));
        std::string text = rewardMultiplierFormat;
        const auto at = text.find("{0}");
        label->SetText(at == std::string::npos ? text + number : text.replace(at, 3, number));
    }
}

}  // namespace Meta::LobbyPlanetPopup::View
