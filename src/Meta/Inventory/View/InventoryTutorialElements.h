#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace Meta::Inventory::View {

/// What the guided tutorial points at in the inventory window.
class InventoryTutorialElements : public engine::Component {
public:
    engine::Handle<engine::ui::Button> DefaultTab, CraftingTab, MeltingTab;
    engine::Handle<engine::ui::RectTransform> CraftingTabAnchor, MeltingTabAnchor;
    engine::Handle<engine::ui::RectTransform> CraftingTabHighlight, MeltingTabHighlight;
};

}  // namespace Meta::Inventory::View
