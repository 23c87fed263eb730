/*
 * Declares the tab row component, whose public handles, sprites and colours are filled in from
 * outside before UpdateView can show anything. UpdateView takes the whole state in one go, while
 * the two indicator setters work independently of it and can be called at any time. The sprite and
 * colour getters hold the selected-or-not choice for both the button image and its label.
 */
#pragma once

#include "Meta/RecipeExecution/Data/CraftFeatureTabsViewData.h"
#include "UI/Components/DraggableViews/IInteractable.h"
#include "packages/uieventsystem/UiElement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Sprite.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <memory>

namespace Meta::RecipeExecution::View {

/// The inventory, melting and crafting tab buttons shared by the crafting and inventory
/// windows, with the free-slot indicators of the two recipe tabs.
class CraftFeatureTabs : public com::ostrelgames::uieventsystem::Runtime::UiElement,
                         public UI::Components::DraggableViews::IInteractable {
public:
    // Any of these handles may be empty; the methods check each one before use.
    engine::Handle<engine::ui::Button> inventoryButton;
    engine::Handle<engine::ui::Text> inventoryLabel;
    engine::Handle<engine::ui::Button> meltButton;
    engine::Handle<engine::ui::Text> meltLabel;
    engine::Handle<engine::ui::Button> craftButton;
    engine::Handle<engine::ui::Text> craftLabel;
    // Shared by all three buttons, one for the selected tab and one for the rest.
    std::shared_ptr<engine::Sprite> selectedSprite;
    std::shared_ptr<engine::Sprite> notSelectedSprite;
    engine::Color selectedLabelColor = engine::Color::FromBytes(40, 30, 10);
    engine::Color notSelectedLabelColor = engine::Color::FromBytes(245, 240, 225);
    // These objects are only switched on and off here, so their look belongs to whoever builds
    // them.
    engine::Handle<engine::GameObject> meltingIndicator;
    engine::Handle<engine::GameObject> craftingIndicator;

    void UpdateView(const Data::CraftFeatureTabsViewData& data);
    void UpdateCraftingIndicator(bool state);
    void UpdateMeltingIndicator(bool state);
    void MakeInteractive(bool state) override;

    std::shared_ptr<engine::Sprite> GetButtonSprite(bool selected) const;
    engine::Color GetButtonLabelColor(bool selected) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateButton(engine::ui::Button* button, engine::ui::Text* label, bool selected);

    // Zero stands for no subscription; OnEnable fills these and OnDisable resets them.
    engine::ui::UiEvent<>::ListenerId _inventoryClick = 0, _meltClick = 0, _craftClick = 0;
};

}  // namespace Meta::RecipeExecution::View
