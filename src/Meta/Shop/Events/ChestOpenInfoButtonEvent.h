#pragma once

#include "packages/uieventsystem/UIEventBase.h"

namespace Meta::Shop::View {
class ChestCard;
}

namespace Meta::Shop::Events {

/// A chest card's info button: show that chest's drop chances.
class ChestOpenInfoButtonEvent : public com::ostrelgames::uieventsystem::Runtime::UIEventBase {
public:
    explicit ChestOpenInfoButtonEvent(View::ChestCard* card = nullptr) : Card(card) {}
    View::ChestCard* Card;
};

}  // namespace Meta::Shop::Events
