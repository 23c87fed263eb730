/*
 * Drives a row of three tabs: UpdateView paints the selected state and hides the unavailable
 * recipe tabs, and clicks leave as one event type per tab. The class does not change the selection
 * itself; a click only sends its event, and the look changes when UpdateView is next called with
 * new data. Click listeners exist only between OnEnable and OnDisable.
 */
#include "Meta/RecipeExecution/View/CraftFeatureTabs.h"

#include "platform/engine/GameObject.h"

#include "Meta/RecipeExecution/Events/CraftButtonCraftFeatureTabEvent.h"
#include "Meta/RecipeExecution/Events/InventoryButtonCraftFeatureTabEvent.h"
#include "Meta/RecipeExecution/Events/MeltButtonCraftFeatureTabEvent.h"
#include "platform/ui/Image.h"

namespace Meta::RecipeExecution::View {

std::shared_ptr<engine::Sprite> CraftFeatureTabs::GetButtonSprite(bool selected) const {
    return selected ? selectedSprite : notSelectedSprite;
}

engine::Color CraftFeatureTabs::GetButtonLabelColor(bool selected) const {
    return selected ? selectedLabelColor : notSelectedLabelColor;
}

// Button and label are handled separately, so a tab missing one of them still has the other
// updated.
void CraftFeatureTabs::UpdateButton(engine::ui::Button* button, engine::ui::Text* label, bool selected) {
    if (button) {
        if (auto* image = button->GetComponent<engine::ui::Image>()) image->SetSprite(GetButtonSprite(selected));
        // The selected tab is not clickable, so it cannot ask to open the window already shown.
        button->SetInteractable(!selected);
    }
    if (label) label->SetColor(GetButtonLabelColor(selected));
}

void CraftFeatureTabs::UpdateView(const Data::CraftFeatureTabsViewData& data) {
    UpdateButton(inventoryButton.Get(), inventoryLabel.Get(), data.IsInventorySelected);
    UpdateButton(meltButton.Get(), meltLabel.Get(), data.IsMeltSelected);
    UpdateButton(craftButton.Get(), craftLabel.Get(), data.IsCraftSelected);
    // Availability switches the whole button object, including anything parented to it, while the
    // inventory tab has no such flag and stays as it is.
    if (auto* melt = meltButton.Get()) melt->GetGameObject()->SetActive(data.IsMeltAvailable);
    if (auto* craft = craftButton.Get()) craft->GetGameObject()->SetActive(data.IsCraftAvailable);
}

void CraftFeatureTabs::UpdateCraftingIndicator(bool state) {
    if (auto* indicator = craftingIndicator.Get()) indicator->SetActive(state);
}

void CraftFeatureTabs::UpdateMeltingIndicator(bool state) {
    if (auto* indicator = meltingIndicator.Get()) indicator->SetActive(state);
}

void CraftFeatureTabs::MakeInteractive(bool state) {
    // Handles are resolved on each call and null ones skipped, so a partly wired row still works.
    for (auto* button : {inventoryButton.Get(), meltButton.Get(), craftButton.Get()})
        if (button) button->SetInteractable(state);
}

void CraftFeatureTabs::OnEnable() {
    // Each tab keeps its own listener id, and zero means not subscribed; a second enable therefore
    // adds nothing.
    if (auto* b = inventoryButton.Get(); b && !_inventoryClick)
        _inventoryClick =
            b->OnClick().AddListener([this] { DispatchEvent(Events::InventoryButtonCraftFeatureTabEvent{}); });
    if (auto* b = meltButton.Get(); b && !_meltClick)
        _meltClick = b->OnClick().AddListener([this] { DispatchEvent(Events::MeltButtonCraftFeatureTabEvent{}); });
    if (auto* b = craftButton.Get(); b && !_craftClick)
        _craftClick = b->OnClick().AddListener([this] { DispatchEvent(Events::CraftButtonCraftFeatureTabEvent{}); });
}

void CraftFeatureTabs::OnDisable() {
    if (auto* b = inventoryButton.Get(); b && _inventoryClick) b->OnClick().RemoveListener(_inventoryClick);
    if (auto* b = meltButton.Get(); b && _meltClick) b->OnClick().RemoveListener(_meltClick);
    if (auto* b = craftButton.Get(); b && _craftClick) b->OnClick().RemoveListener(_craftClick);
    // Ids are cleared even when a button has already gone, so the next OnEnable can subscribe
    // again.
    _inventoryClick = _meltClick = _craftClick = 0;
}

}  // namespace Meta::RecipeExecution::View
