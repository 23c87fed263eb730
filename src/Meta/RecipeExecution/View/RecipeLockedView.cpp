/*
 * Drives the locked part of a recipe card and turns a click on its button into an event while the
 * component is enabled.
 */
#include "Meta/RecipeExecution/View/RecipeLockedView.h"

#include "Meta/RecipeExecution/Events/OpenRecipeButtonEvent.h"

namespace Meta::RecipeExecution::View {

void RecipeLockedView::SetDurationLabel(const std::string& text) {
    if (auto* label = durationLabel.Get()) label->SetText(text);
}

void RecipeLockedView::MakeInteractive(bool state) {
    if (auto* button = openButton.Get()) button->SetInteractable(state);
}

void RecipeLockedView::OnEnable() {
    // A nonzero _click means a listener is already attached, so enabling twice still gives one
    // event per click.
    if (auto* button = openButton.Get(); button && !_click)
        _click = button->OnClick().AddListener([this] { DispatchEvent(Events::OpenRecipeButtonEvent{}); });
}

void RecipeLockedView::OnDisable() {
    if (auto* button = openButton.Get(); button && _click) button->OnClick().RemoveListener(_click);
    // Zeroed even without a button, so the next enable can attach again.
    _click = 0;
}

}  // namespace Meta::RecipeExecution::View
