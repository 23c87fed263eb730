/*
 * Drives one currency card: its amount, its bonus badge and the face for its current state. A
 * click is passed on through an event that carries the card itself, and what the request leads to
 * is left to the subscribers.
 */
#include "Meta/Shop/View/CurrencyPackCard.h"

#include "Meta/RecipeExecution/Utils/RecipeExecutionUtils.h"
#include "Meta/Shop/View/ShopTexts.h"

namespace Meta::Shop::View {

namespace {

void Show(const engine::Handle<engine::GameObject>& root, bool shown) {
    if (auto* object = root.Get()) object->SetActive(shown);
}

}  // namespace

void CurrencyPackCard::Draw(bool value) { GetGameObject()->SetActive(value); }

void CurrencyPackCard::SetCount(int32_t value) {
    if (auto* label = count.Get()) label->SetText(std::to_string(value));
}

void CurrencyPackCard::SetProfit(int32_t value) {
    // At 0 or below the badge is hidden, though its text is still written.
    Show(profitRoot, value > 0);
    if (auto* label = profit.Get()) label->SetText(ShopTexts::Format(profitFormat, std::to_string(value)));
}

void CurrencyPackCard::SetState(Data::CurrencyPackState state, const Data::CurrencyPackStatePayload* payload) {
    _state = state;
    // Each root is tied to one state, so a state such as Unknown hides all three.
    Show(getWithRvRoot, state == Data::CurrencyPackState::GetWithRV);
    Show(purchaseRoot, state == Data::CurrencyPackState::GetForPurchase);
    Show(rvCooldownRoot, state == Data::CurrencyPackState::RVCooldown);
    // Gives null for a missing payload or one of another type; the cooldown label then keeps its
    // earlier text.
    const auto* seconds = dynamic_cast<const Data::CurrencyPackStateFloatPayload*>(payload);
    if (state == Data::CurrencyPackState::RVCooldown && seconds)
        if (auto* label = rvCooldown.Get())
            label->SetText(RecipeExecution::Utils::RecipeExecutionUtils::GetTimeText(seconds->Value));
}

// Listens from Start to OnDestroy, so hiding the card with Draw does not remove the listener.
void CurrencyPackCard::Start() {
    if (auto* clicked = button.Get()) _listener = clicked->OnClick().AddListener([this] { _onRequest.Raise(*this); });
}

void CurrencyPackCard::OnDestroy() {
    // An id of 0 means no listener was added, so there is nothing to remove.
    if (auto* clicked = button.Get(); clicked && _listener) clicked->OnClick().RemoveListener(_listener);
    _listener = 0;
}

}  // namespace Meta::Shop::View
