/*
 * Switches a slot between its three parts and remembers which recipe occupies it. Each Set method
 * updates the stored id and the part's contents first, then calls ShowParts so that one part is
 * visible. While enabled, the slot answers events from its buttons with the stored id.
 */
#include "Meta/RecipeExecution/View/RecipeExecutionSlotView.h"

#include "Meta/RecipeExecution/Events/GetRecipeFromProgressButtonEvent.h"
#include "platform/engine/GameObject.h"

#include <utility>

namespace Meta::RecipeExecution::View {

namespace {

// Takes a null part and does nothing, so a slot with an unset handle still works.
void SetActive(engine::Component* part, bool active) {
    if (part) part->GetGameObject()->SetActive(active);
}

}  // namespace

void RecipeExecutionSlotView::Construct(std::shared_ptr<UI::IconsConverter::Providers::IconTextProvider> icons) {
    // Stored first because the parameter is empty after the move; both parts below are given the
    // member.
    _icons = std::move(icons);
    if (auto* progress = inProgressView.Get()) progress->Construct(_icons);
    if (auto* locked = lockedView.Get())
        if (auto* button = locked->addSlotButton.Get()) button->Construct(_icons);
}

void RecipeExecutionSlotView::ShowParts(bool inProgress, bool free, bool locked) {
    SetActive(inProgressView.Get(), inProgress);
    SetActive(freeView.Get(), free);
    SetActive(lockedView.Get(), locked);
}

void RecipeExecutionSlotView::SetFree() {
    _currentRecipeId.reset();
    ShowParts(false, true, false);
}

void RecipeExecutionSlotView::SetInProgress(const Data::RecipeProgressData& entry, std::shared_ptr<engine::Sprite> icon,
                                            double hardCost) {
    // Kept as a copy, since the event listener and CurrentRecipeId need it after this call.
    _currentRecipeId = entry.RecipeId();
    if (auto* progress = inProgressView.Get()) progress->SetView(entry, std::move(icon), hardCost);
    ShowParts(true, false, false);
}

void RecipeExecutionSlotView::SetLocked(bool addSlotButtonShown, double cost) {
    _currentRecipeId.reset();
    if (auto* locked = lockedView.Get())
        if (auto* button = locked->addSlotButton.Get()) {
            button->SetCostLabel(cost);
            button->GetGameObject()->SetActive(addSlotButtonShown);
        }
    ShowParts(false, false, true);
}

// Refreshes the numbers only; the stored id and the visible part stay as SetInProgress left them.
void RecipeExecutionSlotView::UpdateProgress(const Data::RecipeProgressData& entry, double hardCost) {
    if (auto* progress = inProgressView.Get()) progress->UpdateProgress(entry, hardCost);
}

void RecipeExecutionSlotView::OnEnable() {
    AddEventListener<Events::GetRecipeFromProgressButtonEvent>([this](Events::GetRecipeFromProgressButtonEvent& event) {
        // A slot without a recipe writes an empty string.
        event.SetRecipeId(_currentRecipeId.value_or(std::string()));
    });
}

void RecipeExecutionSlotView::OnDisable() { RemoveAllListeners(); }

}  // namespace Meta::RecipeExecution::View
