/*
 * Drives the open part of a recipe card: it writes the duration, switches the start button and
 * reports clicks on it while the component is enabled.
 */
#include "Meta/RecipeExecution/View/RecipeOpenedView.h"

#include "Meta/RecipeExecution/Events/StartRecipeExecutionButtonEvent.h"

namespace Meta::RecipeExecution::View {

void RecipeOpenedView::SetDurationLabel(const std::string& text) {
    if (auto* label = durationLabel.Get()) label->SetText(text);
}

void RecipeOpenedView::MakeInteractive(bool state) {
    if (auto* button = startExecutionButton.Get()) button->SetInteractable(state);
}

void RecipeOpenedView::OnEnable() {
    // Without the _click test a repeated enable would add a second listener and one click would
    // dispatch two events.
    if (auto* button = startExecutionButton.Get(); button && !_click)
        _click = button->OnClick().AddListener([this] { DispatchEvent(Events::StartRecipeExecutionButtonEvent{}); });
}

void RecipeOpenedView::OnDisable() {
    if (auto* button = startExecutionButton.Get(); button && _click) button->OnClick().RemoveListener(_click);
    // Zero means no listener, which lets the next enable attach one.
    _click = 0;
}

}  // namespace Meta::RecipeExecution::View
