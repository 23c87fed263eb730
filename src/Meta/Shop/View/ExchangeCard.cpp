/*
 * Turns amounts into label texts and a button click into an event that carries the card itself, so
 * one handler can serve several cards. A part whose handle is empty is skipped.
 */
#include "Meta/Shop/View/ExchangeCard.h"

#include "Meta/Shop/View/ShopTexts.h"
#include "platform/engine/GameObject.h"

#include <string>

namespace Meta::Shop::View {

void ExchangeCard::SetHardCurrency(int32_t value) {
    if (auto* label = hardCurrency.Get())
        label->SetText(ShopTexts::Format("Hard required: {0}", std::to_string(value)));
}

void ExchangeCard::SetSoftCurrency(int32_t value) {
    if (auto* label = softCurrency.Get()) label->SetText(ShopTexts::Format("Soft result: {0}", std::to_string(value)));
}

// Only toggles the image; whether the button can be clicked is set separately by MakeInteractive.
void ExchangeCard::Lock(bool value) {
    if (auto* image = lockImage.Get()) image->GetGameObject()->SetActive(value);
}

void ExchangeCard::MakeInteractive(bool state) {
    if (auto* clicked = button.Get()) clicked->SetInteractable(state);
}

void ExchangeCard::Start() {
    if (auto* clicked = button.Get())
        _listener = clicked->OnClick().AddListener([this] { _onExchangeRequested.Raise(*this); });
}

void ExchangeCard::OnDestroy() {
    // The listener captures this, so it must not outlive the card.
    if (auto* clicked = button.Get(); clicked && _listener) clicked->OnClick().RemoveListener(_listener);
    _listener = 0;
}

}  // namespace Meta::Shop::View
