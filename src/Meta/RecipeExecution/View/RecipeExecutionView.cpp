/*
 * Switches a tab's object on or off, skipping the call when nothing would change.
 */
#include "Meta/RecipeExecution/View/RecipeExecutionView.h"

#include "platform/engine/GameObject.h"

namespace Meta::RecipeExecution::View {

void RecipeExecutionView::SetActive(bool active) {
    if (GetGameObject()->ActiveSelf() != active) GetGameObject()->SetActive(active);
}

}  // namespace Meta::RecipeExecution::View
