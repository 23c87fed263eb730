/*
 * Turns star choices and button clicks into the two events a presenter listens to. The chosen mark
 * is stored until the rate button sends it.
 */
#include "RateUs/View/RateUsPopup.h"

namespace RateUs::View {

void RateUsPopup::Awake() {
    BaseWindow::Awake();
    // A repeated Awake would add the listeners again and raise each click twice.
    if (_built) return;
    _built = true;
    if (auto* rate = rateUsButton.Get()) rate->SetInteractable(true);
    if (auto* stars = rateUsStarsManager.Get()) {
        stars->Initialize();
        _starsSubscription =
            stars->OnStarsAmountMarkSelected().Subscribe([this](int32_t amount) { OnStarsAmountMarkSelected(amount); });
    }
    if (auto* close = closeButton.Get())
        _closeListener = close->OnClick().AddListener([this] { _onCloseButtonClick.Raise(); });
    if (auto* rate = rateUsButton.Get()) _rateListener = rate->OnClick().AddListener([this] { OnRateUsClick(); });
}

void RateUsPopup::OnDestroy() {
    if (auto* stars = rateUsStarsManager.Get()) stars->Dispose();
    _starsSubscription = {};
    // The listeners capture this, so they must not outlive the popup on the buttons.
    if (auto* close = closeButton.Get()) close->OnClick().RemoveListener(_closeListener);
    if (auto* rate = rateUsButton.Get()) rate->OnClick().RemoveListener(_rateListener);
}

void RateUsPopup::OnStarsAmountMarkSelected(int32_t amount) {
    // Zero or less keeps the earlier choice: after 4, a 0 leaves 4.
    if (amount <= 0) return;
    _starsAmountMark = amount;
    if (auto* stars = rateUsStarsManager.Get()) stars->KillAnimation();
}

void RateUsPopup::OnRateUsClick() {
    if (_starsAmountMark <= 0) return;
    // Disabled before the event is raised, so a second press cannot send the rating again.
    if (auto* rate = rateUsButton.Get()) rate->SetInteractable(false);
    _onRateUsButtonClick.Raise(_starsAmountMark);
}

}  // namespace RateUs::View
