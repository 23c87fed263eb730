/*
 * Ties a card's button to its event between Awake and OnDestroy; the kept listener id stops a
 * second Awake from subscribing twice.
 */
#include "Meta/Offers/View/OfferBaseView.h"

namespace Meta::Offers::View {

void OfferBaseView::SetInteractable(bool state) {
    if (button) button->SetInteractable(state);
}

void OfferBaseView::Awake() {
    if (button && !_listener) _listener = button->OnClick().AddListener([this] { _onButtonClick.Raise(this); });
}

void OfferBaseView::OnDestroy() {
    if (button && _listener) button->OnClick().RemoveListener(_listener);
    _listener = 0;
}

}  // namespace Meta::Offers::View
