/*
 * Lets one handler serve many offer cards, since the event passes along the card that was clicked.
 */
#pragma once

#include "UI/Components/DraggableViews/IInteractable.h"
#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiEvent.h"

namespace Meta::Offers::View {

/// An offer's card: its button raises OnButtonClick with the card.
class OfferBaseView : public engine::Component, public UI::Components::DraggableViews::IInteractable {
public:
    // Awake subscribes only if this is set by then.
    engine::Handle<engine::ui::Button> button;

    core::Event<OfferBaseView*>& OnButtonClick() { return _onButtonClick; }
    void SetInteractable(bool state);
    void MakeInteractive(bool state) override { SetInteractable(state); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    core::Event<OfferBaseView*> _onButtonClick;
    // 0 stands for no subscription; Awake and OnDestroy both test it.
    engine::ui::UiEvent<>::ListenerId _listener = 0;
};

}  // namespace Meta::Offers::View
