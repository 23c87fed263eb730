/*
 * Passes updates for the tabs on to CraftFeatureTabs and switches input for the window as a whole.
 * Calls made while a handle is unset are ignored.
 */
#include "Meta/RecipeExecution/View/RecipeExecutionWindowView.h"

#include "Meta/RecipeExecution/View/InteractableChildren.h"
#include "platform/engine/GameObject.h"

namespace Meta::RecipeExecution::View {

void RecipeExecutionWindowView::UpdateFeatureTabs(const Data::CraftFeatureTabsViewData& data) {
    if (auto* tabs = featureTabs.Get()) tabs->UpdateView(data);
}

void RecipeExecutionWindowView::UpdateMeltingIndicator(bool state) {
    if (auto* tabs = featureTabs.Get()) tabs->UpdateMeltingIndicator(state);
}

void RecipeExecutionWindowView::UpdateCraftingIndicator(bool state) {
    if (auto* tabs = featureTabs.Get()) tabs->UpdateCraftingIndicator(state);
}

// The exit button is handled first, so on true its object is active again before the walk over the
// children starts.
void RecipeExecutionWindowView::MakeInteractive(bool state) {
    if (auto* exit = exitButton.Get()) {
        exit->SetInteractable(state);
        exit->GetGameObject()->SetActive(state);
    }
    InteractableChildren::MakeInteractive(*GetGameObject(), state, this);
}

}  // namespace Meta::RecipeExecution::View
