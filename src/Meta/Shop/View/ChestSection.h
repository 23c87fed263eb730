#pragma once

#include "Meta/Shop/View/ChestCard.h"
#include "packages/uieventsystem/UiElement.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

#include <vector>

namespace Meta::Shop::View {

/// The shop's chest cards and the element their events arrive at.
class ChestSection final : public engine::Component {
public:
    engine::Handle<com::ostrelgames::uieventsystem::Runtime::UiElement> EventDispatcher;
    /// Every card under the section, in hierarchy order (FindChests).
    std::vector<engine::Handle<ChestCard>> Chests;

    void FindChests();

protected:
    void Awake() override { FindChests(); }
};

}  // namespace Meta::Shop::View
