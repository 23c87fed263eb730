/*
 * Declares the slot that the resource panels fill, show and select. The owner sets the handles and
 * the category first, then calls SetView for each new entry and SetSelected when the choice
 * changes. The click listener lives only between OnEnable and OnDisable, and the slot reports a
 * click as an event instead of changing its own selection.
 */
#pragma once

#include "Meta/Inventory/Data/InventoryResourceData.h"
#include "Meta/Inventory/View/IConcreteInventoryCategory.h"
#include "UI/Components/DraggableViews/IInteractable.h"
#include "packages/uieventsystem/UiElement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <string>

namespace UI::IconsConverter::Providers {
class IconTextProvider;
}

namespace Meta::Inventory::View {

/// One resource slot of a tab: icon, count, name and unit price; a click selects it.
class InventoryResourceView : public com::ostrelgames::uieventsystem::Runtime::UiElement,
                              public UI::Components::DraggableViews::IInteractable,
                              public IConcreteInventoryCategory {
public:
    engine::Handle<engine::ui::Image> iconImage;
    engine::Handle<engine::ui::Text> valueLabel;
    engine::Handle<engine::ui::Text> nameLabel;
    engine::Handle<engine::ui::Text> costValueLabel;
    engine::Handle<engine::ui::Button> selectButton;
    // Switched on and off as a whole object by SetSelected, unlike the labels, which stay visible
    // and only change colour.
    engine::Handle<engine::GameObject> selectedImage;
    engine::Color normalColor = engine::Color::FromBytes(245, 240, 225);
    engine::Color selectedColor = engine::Color::FromBytes(255, 200, 90);

    // Optional for display: without a provider the cost is written with no icon text in front.
    void Construct(std::shared_ptr<UI::IconsConverter::Providers::IconTextProvider> icons) {
        _icons = std::move(icons);
    }
    // Sent with every click, so it has to match the tab the slot belongs to; the panel sets it
    // again on each update.
    void SetCategory(InventoryCategory category) { _category = category; }
    InventoryCategory GetInventoryCategory() const override { return _category; }
    void SetView(const Data::InventoryResourceData& data);
    void SetSelected(bool selected);
    bool IsSelected() const { return _selected; }
    /// The id last shown, kept while the slot is hidden.
    const std::string& ItemId() const { return _itemId; }
    // Affects only the button; the selected look stays as it was.
    void MakeInteractive(bool state) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<UI::IconsConverter::Providers::IconTextProvider> _icons;
    InventoryCategory _category = InventoryCategory::Default;
    // Empty until the first SetView. Hiding the slot does not clear it, so an id alone does not
    // prove that the slot is on screen.
    std::string _itemId;
    bool _selected = false;
    // Id of the click listener, 0 while none is registered; OnEnable relies on that to avoid
    // adding a second one.
    engine::ui::UiEvent<>::ListenerId _click = 0;
};

/// The slot kinds of the three tabs; they differ only in their templates.
class DefaultInventoryResourceView : public InventoryResourceView {};
class CraftingInventoryResourceView : public InventoryResourceView {};
class MeltingInventoryResourceView : public InventoryResourceView {};

}  // namespace Meta::Inventory::View
