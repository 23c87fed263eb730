/*
 * Relays the pointer events of one star's button as the star's own events, adding the star's index
 * to enter and down.
 */
#include "RateUs/View/RateUsStarButtonView.h"

#include "platform/engine/GameObject.h"

#include <utility>

namespace RateUs::View {

void RateUsStarButtonView::Initialize() {
    // Without this a second Initialize would leave two subscriptions per event and raise each one
    // twice.
    _buttonSubscriptions.clear();
    auto* button = starButton.Get();
    if (!button) return;
    // The index is read when the event fires, so buttonIndex may be set after Initialize.
    _buttonSubscriptions.push_back(button->OnButtonEnter().Subscribe([this] { _onButtonEnter.Raise(buttonIndex); }));
    _buttonSubscriptions.push_back(button->OnButtonDown().Subscribe([this] { _onButtonDown.Raise(buttonIndex); }));
    _buttonSubscriptions.push_back(button->OnButtonUp().Subscribe([this] { _onButtonUp.Raise(); }));
}

void RateUsStarButtonView::Dispose() { _buttonSubscriptions.clear(); }

void RateUsStarButtonView::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
    if (auto* image = starImage.Get()) image->SetSprite(std::move(sprite));
}

engine::Transform* RateUsStarButtonView::StarTransform() const { return GetGameObject()->GetTransform(); }

}  // namespace RateUs::View
