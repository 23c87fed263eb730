/*
 * Shows one offered card with its payout and reports a press of the break button through
 * BreakModuleClick, leaving the breaking itself to subscribers. The card is held by handle and not
 * owned, and either button ends in Hide, which forgets it.
 */
#include "Meta/Modules/View/BreakModulePanel.h"

#include "Utils/AbbreviationUtility.h"

namespace Meta::Modules::View {

void BreakModulePanel::Wire() {
    // ShowPanel may come before Start; without this flag, Start would then add the listeners twice
    // and hide the panel just opened.
    if (_wired) return;
    _wired = true;
    if (auto* b = breakButton.Get()) _break = b->OnClick().AddListener([this] { OnBreakClick(); });
    if (auto* b = closeButton.Get()) _close = b->OnClick().AddListener([this] { Hide(); });
    Hide();
}

void BreakModulePanel::OnDestroy() {
    if (!_wired) return;
    if (auto* b = breakButton.Get()) b->OnClick().RemoveListener(_break);
    if (auto* b = closeButton.Get()) b->OnClick().RemoveListener(_close);
}

void BreakModulePanel::ShowPanel(DraggableModuleView* offered, const Data::WalletUpdateData& payout) {
    // Must precede storing the offer, since the first Wire ends in Hide, which clears _offered.
    Wire();
    _offered = offered;
    if (auto* text = priceText.Get()) text->SetText(Utils::AbbreviationUtility::AbbreviateNumber(payout.value));
    if (auto* v = view.Get())
        if (offered && offered->BaseView()) {
            v->Setup(offered->BaseView()->Data(), offered->BaseView()->Config());
            v->SetupIsEmpty(false);
        }
    if (auto* r = root.Get()) r->SetActive(true);
}

void BreakModulePanel::OnBreakClick() {
    // The offered card may have gone back to the pool meanwhile; then there is nothing to break.
    if (auto* offered = _offered.Get()) BreakModuleClick.Raise(offered);
    // Comes after the raise, so subscribers can still read OfferedView while they handle the
    // event.
    Hide();
}

void BreakModulePanel::Hide() {
    if (auto* r = root.Get()) r->SetActive(false);
    _offered = {};
}

void BreakModulePanel::MakeInteractive(bool state) {
    if (auto* b = breakButton.Get()) b->SetInteractable(state);
    if (auto* b = closeButton.Get()) b->SetInteractable(state);
}

}  // namespace Meta::Modules::View
