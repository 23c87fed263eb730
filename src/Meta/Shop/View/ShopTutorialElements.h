#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/ScrollRect.h"

namespace Meta::Shop::View {

class ChestSection;

/// What the shop's tutorials reach in the window.
class ShopTutorialElements : public engine::Component {
public:
    engine::Handle<engine::ui::ScrollRect> Scroll;
    engine::Handle<View::ChestSection> ChestSection;
};

}  // namespace Meta::Shop::View
