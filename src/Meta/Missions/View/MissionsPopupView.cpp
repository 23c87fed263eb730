/*
 * Routes tab state, card data and the countdown to the widgets that draw them, skipping a widget
 * whose handle yields null. Selecting a tab changes only what is visible; the cards are filled
 * through separate calls.
 */
#include "Meta/Missions/View/MissionsPopupView.h"

namespace Meta::Missions::View {

void MissionsPopupView::SetupTabs(const Data::MissionTabsWidgetViewData& data) {
    if (auto* tabs = tabsWidget.Get()) tabs->Setup(data);
    auto* temporary = temporaryQuestsWidget.Get();
    auto* base = baseMissionsWidget.Get();
    // This flag alone picks the visible tab, and false means base. IsBaseSelected affects only the
    // buttons, so the two flags must agree.
    if (data.IsTemporarySelected) {
        if (base) base->Hide();
        if (temporary) temporary->Show();
    } else {
        if (temporary) temporary->Hide();
        if (base) base->Show();
    }
}

void MissionsPopupView::SetupTemporaryViews(const std::vector<Data::MissionsViewData>& datas) {
    if (auto* temporary = temporaryQuestsWidget.Get()) temporary->SetupViews(datas);
}

void MissionsPopupView::SetupBaseViews(const std::vector<Data::MissionsViewData>& datas) {
    if (auto* base = baseMissionsWidget.Get()) base->SetupViews(datas);
}

void MissionsPopupView::UpdateTemporaryTimer(std::chrono::duration<double> left) {
    if (auto* temporary = temporaryQuestsWidget.Get()) temporary->UpdateTemporaryTimerView(left);
}

}  // namespace Meta::Missions::View
