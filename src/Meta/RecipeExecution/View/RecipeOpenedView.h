/*
 * Declares the open part of a recipe card, whose ingredient layouts and result are filled from
 * outside through public handles, while the class itself handles only the duration and the start
 * button.
 */
#pragma once

#include "Meta/RecipeExecution/View/RecipeIngredientViews.h"
#include "Meta/RecipeExecution/View/ResourceWithValueView.h"
#include "UI/Components/DraggableViews/IInteractable.h"
#include "packages/uieventsystem/UiElement.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <string>
#include <vector>

namespace Meta::RecipeExecution::View {

/// An open recipe: ingredients (one layout per ingredient count), result, duration and
/// the start button, which sends a StartRecipeExecutionButtonEvent up.
class RecipeOpenedView : public com::ostrelgames::uieventsystem::Runtime::UiElement,
                         public UI::Components::DraggableViews::IInteractable {
public:
    // The layout whose view count equals the number of ingredients is made active and the others
    // inactive.
    std::vector<engine::Handle<RecipeIngredientViews>> recipeItems;
    engine::Handle<ResourceWithValueView> resultView;
    engine::Handle<engine::ui::Text> durationLabel;
    // May be empty; then no click is listened for and MakeInteractive does nothing.
    engine::Handle<engine::ui::Button> startExecutionButton;

    void SetDurationLabel(const std::string& text);
    void MakeInteractive(bool state) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Id of the attached click listener, zero when there is none.
    engine::ui::UiEvent<>::ListenerId _click = 0;
};

}  // namespace Meta::RecipeExecution::View
