/*
 * Turns clicks on the roll and info buttons into events, shows the prices and opens the chances
 * panel. It rolls and charges nothing itself: whoever subscribes to the events decides what a
 * click does. Wire connects the buttons once and OnDestroy removes those listeners by their stored
 * ids.
 */
#include "Meta/Modules/View/RollModuleView.h"

#include "Utils/AbbreviationUtility.h"

namespace Meta::Modules::View {

void RollModuleView::Wire() {
    // A second call would otherwise add a second set of listeners, and one click would raise its
    // event twice.
    if (_wired) return;
    _wired = true;
    if (auto* b = rollOneButton.Get()) _one = b->OnClick().AddListener([this] { RollOneClick.Raise(); });
    if (auto* b = rollX10Button.Get()) _ten = b->OnClick().AddListener([this] { RollX10Click.Raise(); });
    if (auto* b = infoButton.Get()) _info = b->OnClick().AddListener([this] { InfoButtonClick.Raise(); });
}

void RollModuleView::OnDestroy() {
    if (!_wired) return;
    if (auto* b = rollOneButton.Get()) b->OnClick().RemoveListener(_one);
    if (auto* b = rollX10Button.Get()) b->OnClick().RemoveListener(_ten);
    if (auto* b = infoButton.Get()) b->OnClick().RemoveListener(_info);
}

void RollModuleView::SetupPrices(double single, double ten) {
    // Prices are shortened for display here, so callers pass the plain numbers.
    if (auto* t = rollOneText.Get()) t->SetText(Utils::AbbreviationUtility::AbbreviateNumber(single));
    if (auto* t = rollX10Text.Get()) t->SetText(Utils::AbbreviationUtility::AbbreviateNumber(ten));
}

void RollModuleView::ShowRollInfoPanel(const Configs::RollModuleConfig& single, const Configs::RollModuleConfig& ten) {
    if (auto* panel = rollInfoPanel.Get()) {
        // The panel's first Wire hides it. Running it before Show means that a Start coming later
        // finds the panel already wired and does not close it again.
        panel->Wire();
        panel->Show(single, ten);
    }
}

void RollModuleView::MakeInteractive(bool state) {
    if (auto* b = rollOneButton.Get()) b->SetInteractable(state);
    if (auto* b = rollX10Button.Get()) b->SetInteractable(state);
    if (auto* b = infoButton.Get()) b->SetInteractable(state);
}

}  // namespace Meta::Modules::View
