/*
 * Joins the open and locked parts of a recipe card and stamps the card's id on the events they
 * send. The parts dispatch events without an id, and the listeners here add it.
 */
#include "Meta/RecipeExecution/View/RecipeView.h"

#include "Meta/RecipeExecution/Events/OpenRecipeButtonEvent.h"
#include "Meta/RecipeExecution/Events/StartRecipeExecutionButtonEvent.h"
#include "platform/engine/GameObject.h"

namespace Meta::RecipeExecution::View {

void RecipeView::SetOpened(bool open) {
    if (auto* opened = openedView.Get()) opened->GetGameObject()->SetActive(open);
    if (auto* locked = lockedView.Get()) locked->GetGameObject()->SetActive(!open);
}

void RecipeView::SetDurationLabel(const std::string& text) {
    if (auto* opened = openedView.Get()) opened->SetDurationLabel(text);
    if (auto* locked = lockedView.Get()) locked->SetDurationLabel(text);
}

void RecipeView::OnEnable() {
    // The lambda reads id when the event arrives, so an id set after enabling is still the one
    // used. The event is taken by reference because it is changed in place.
    AddEventListener<Events::StartRecipeExecutionButtonEvent>(
        [this](Events::StartRecipeExecutionButtonEvent& event) { event.SetRecipeId(id); });
    AddEventListener<Events::OpenRecipeButtonEvent>(
        [this](Events::OpenRecipeButtonEvent& event) { event.SetRecipeId(id); });
}

void RecipeView::OnDisable() { RemoveAllListeners(); }

}  // namespace Meta::RecipeExecution::View
