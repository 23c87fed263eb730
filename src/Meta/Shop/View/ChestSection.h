#pragma once

#include "packages/uieventsystem/UiElement.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

#include <vector>

namespace Meta::Shop::View {

class ChestCard;

/// The chest section of the shop window: the dispatcher its cards' events reach, and the cards.
class ChestSection : public engine::Component {
public:
    engine::Handle<com::ostrelgames::uieventsystem::Runtime::UiElement> EventDispatcher;
    std::vector<engine::Handle<ChestCard>> Chests;
};

}  // namespace Meta::Shop::View
