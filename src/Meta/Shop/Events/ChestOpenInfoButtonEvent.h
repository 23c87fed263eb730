#pragma once

#include "packages/uieventsystem/UIEventBase.h"
#include "platform/engine/Handle.h"

namespace Meta::Shop::View {
class ChestCard;
}

namespace Meta::Shop::Events {

/// The card's drop-chances button.
class ChestOpenInfoButtonEvent : public com::ostrelgames::uieventsystem::Runtime::UIEventBase {
public:
    explicit ChestOpenInfoButtonEvent(engine::Handle<View::ChestCard> card) : Card(card) {}
    engine::Handle<View::ChestCard> Card;
};

}  // namespace Meta::Shop::Events
