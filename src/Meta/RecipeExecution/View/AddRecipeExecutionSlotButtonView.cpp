/*
 * Shows the add-slot price on its button and turns a click into an event carrying that price.
 * SetCostLabel stores the cost even when no label is set, and the click reads the stored value
 * when it fires, so a later price change needs no new subscription.
 */
#include "Meta/RecipeExecution/View/AddRecipeExecutionSlotButtonView.h"

#include "Meta/RecipeExecution/Events/AddSlotButtonEvent.h"
#include "UI/IconsConverter/Providers/IconTextProvider.h"
#include "Utils/AbbreviationUtility.h"

namespace Meta::RecipeExecution::View {

void AddRecipeExecutionSlotButtonView::SetCostLabel(double cost) {
    _cost = cost;
    if (auto* label = costLabel.Get())
        label->SetText("ADD" + (_icons ? _icons->GetSoftIconText() : std::string()) +
                       Utils::AbbreviationUtility::AbbreviateNumber(cost));
}

void AddRecipeExecutionSlotButtonView::MakeInteractive(bool state) {
    if (auto* b = button.Get()) b->SetInteractable(state);
}

void AddRecipeExecutionSlotButtonView::OnEnable() {
    // A non-zero _click means already subscribed, so a repeated enable cannot send the event twice
    // per click.
    if (auto* b = button.Get(); b && !_click)
        _click = b->OnClick().AddListener([this] { DispatchEvent(Events::AddSlotButtonEvent{_cost}); });
}

void AddRecipeExecutionSlotButtonView::OnDisable() {
    if (auto* b = button.Get(); b && _click) b->OnClick().RemoveListener(_click);
    _click = 0;
}

}  // namespace Meta::RecipeExecution::View
