/*
 * Joins a button to its price label, so that a card can set the price and switch the button
 * without touching either handle.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Meta::Shop::View {

/// A chest card's bundle button and its price.
class ChestBuyWithHardButton final : public engine::Component {
public:
    engine::Handle<engine::ui::Button> button;
    engine::Handle<engine::ui::Text> hardLabel;

    // An unset button counts as not interactable.
    bool Interactable() const { return button && button->Interactable(); }
    void SetInteractable(bool value) {
        if (button) button->SetInteractable(value);
    }
    void UpdateView(double value);
};

}  // namespace Meta::Shop::View
