/*
 * Holds handles to places in the modules window for the tutorials; ModulesWindowTemplate fills
 * them while it builds the window.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace Meta::Modules::View {

/// What the module tutorials point at and light up in the modules window.
class ModulesTutorialElements : public engine::Component {
public:
    engine::Handle<engine::ui::Button> MergeTab;
    engine::Handle<engine::ui::Button> PreviewTab;
    // The rectangle of the MergeTab button.
    engine::Handle<engine::ui::RectTransform> MergeAnchor;
    engine::Handle<engine::ui::RectTransform> InventoryPanel;
    engine::Handle<engine::ui::RectTransform> DronePanel;
    engine::Handle<engine::ui::RectTransform> MergePanel;
    engine::Handle<engine::ui::Button> EquipButton;
    // The rectangle of EquipButton itself, not a separate object.
    engine::Handle<engine::ui::RectTransform> EquipButtonAnchor;
    engine::Handle<engine::GameObject> DeployAreaHighlight;
    engine::Handle<engine::GameObject> MergeAreaHighlight;
    // A plain rectangle spanning the inventory and the tab area, made only for this highlight.
    engine::Handle<engine::GameObject> MergeAndInventoryAreaHighlight;
};

}  // namespace Meta::Modules::View
