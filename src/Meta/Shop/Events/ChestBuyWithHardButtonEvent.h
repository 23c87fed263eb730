/*
 * Tells listeners which chest card's bundle button was pressed, holding the card by an engine
 * handle rather than a raw pointer.
 */
#pragma once

#include "packages/uieventsystem/UIEventBase.h"
#include "platform/engine/Handle.h"

namespace Meta::Shop::View {
class ChestCard;
}

namespace Meta::Shop::Events {

/// The card's bundle button.
class ChestBuyWithHardButtonEvent : public com::ostrelgames::uieventsystem::Runtime::UIEventBase {
public:
    explicit ChestBuyWithHardButtonEvent(engine::Handle<View::ChestCard> card) : Card(card) {}
    engine::Handle<View::ChestCard> Card;
};

}  // namespace Meta::Shop::Events
