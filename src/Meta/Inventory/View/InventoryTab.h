/*
 * Declares the button that stands for one inventory category. The window compares each tab's
 * category with the active one and passes the result to MakeInteractive, which drives
 * clickability, highlight and label colour together. Clicks travel the other way, as events.
 */
#pragma once

#include "Meta/Inventory/View/IConcreteInventoryCategory.h"
#include "UI/Components/DraggableViews/IInteractable.h"
#include "packages/uieventsystem/UiElement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

namespace Meta::Inventory::View {

/// A category tab; the active one is not interactable and shows the selected look.
class InventoryTab : public com::ostrelgames::uieventsystem::Runtime::UiElement,
                     public UI::Components::DraggableViews::IInteractable,
                     public IConcreteInventoryCategory {
public:
    // Has to equal the category of the panel this tab should reveal, since the two are matched by
    // this value and not by position.
    InventoryCategory inventoryCategory = InventoryCategory::Default;
    engine::Handle<engine::ui::Button> button;
    engine::Handle<engine::GameObject> selectedImage;
    engine::Handle<engine::ui::Text> label;
    engine::Color selectedLabelColor = engine::Color::FromBytes(40, 30, 10);
    engine::Color defaultLabelColor = engine::Color::FromBytes(245, 240, 225);

    InventoryCategory GetInventoryCategory() const override { return inventoryCategory; }
    /// Interactable, or not and looking selected.
    void MakeInteractive(bool state) override;
    // Reads the button itself, so no separate flag can drift from it; false when there is no
    // button.
    bool IsInteractive() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // 0 while no click listener is registered.
    engine::ui::UiEvent<>::ListenerId _click = 0;
};

}  // namespace Meta::Inventory::View
