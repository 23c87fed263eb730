/*
 * Builds the tab row in code: a container under the given parent, the CraftFeatureTabs component
 * on it, three buttons and two indicator dots. Build wires every handle of the component as it
 * goes, so the returned pointer is ready for UpdateView. The object tree holds the component, and
 * the caller gets only a plain pointer to it.
 */
#include "Meta/RecipeExecution/View/CraftFeatureTabsTemplate.h"

#include "Meta/RecipeExecution/View/CraftFeatureTabs.h"
#include "UI/Templates/TemplateParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Meta::RecipeExecution::View {

CraftFeatureTabs* CraftFeatureTabsTemplate::Build(engine::GameObject& parent, engine::Vector2 position) {
    using UI::Templates::TemplateParts;
    auto* rect = TemplateParts::Child(parent, "FeatureTabs", {0.5f, 0.5f}, position, {960, 110});
    auto& object = *rect->GetGameObject();
    auto* tabs = object.AddComponent<CraftFeatureTabs>();
    tabs->selectedSprite = engine::SpriteLibrary::Get("ui/tab_selected");
    tabs->notSelectedSprite = engine::SpriteLibrary::Get("ui/tab_normal");
    // The handle parameters are references into the component, so creating a button also fills its
    // slot there.
    const auto button = [&](const char* name, const char* text, float x, engine::Handle<engine::ui::Button>& slot,
                            engine::Handle<engine::ui::Text>& label) {
        auto* b =
            TemplateParts::Button(object, name, {0.5f, 0.5f}, {x, 0}, {300, 100}, engine::Color::White(), text, 36);
        // All tabs start in the unselected look until UpdateView picks one; the sprites must
        // therefore be loaded before this helper runs.
        b->GetComponent<engine::ui::Image>()->SetSprite(tabs->notSelectedSprite);
        slot = b;
        label = b->GetGameObject()->GetComponentInChildren<engine::ui::Text>(true);
        return b;
    };
    // Buttons 300 wide at a 320 step leave gaps of 20 and span -470 to 470, inside the 960 wide
    // row.
    button("InventoryButton", "INVENTORY", -320, tabs->inventoryButton, tabs->inventoryLabel);
    auto* melt = button("MeltButton", "MELTING", 0, tabs->meltButton, tabs->meltLabel);
    auto* craft = button("CraftButton", "CRAFTING", 320, tabs->craftButton, tabs->craftLabel);
    const auto indicator = [](engine::ui::Button& on) {
        auto* dot = TemplateParts::Child(*on.GetGameObject(), "Indicator", {1.f, 1.f}, {-14, -14}, {30, 30});
        auto* image = TemplateParts::Panel(*dot, engine::Color::FromBytes(235, 70, 60));
        // The dot lies over the button's corner and must not catch taps meant for the tab.
        image->SetRaycastTarget(false);
        // Hidden until UpdateMeltingIndicator or UpdateCraftingIndicator turns it on.
        dot->GetGameObject()->SetActive(false);
        return dot->GetGameObject();
    };
    tabs->meltingIndicator = indicator(*melt);
    tabs->craftingIndicator = indicator(*craft);
    return tabs;
}

}  // namespace Meta::RecipeExecution::View
