#pragma once

#include "Meta/RecipeExecution/Data/RecipeProgressData.h"
#include "Meta/RecipeExecution/View/RecipeExecutionSlotFreeView.h"
#include "Meta/RecipeExecution/View/RecipeExecutionSlotInProgressView.h"
#include "Meta/RecipeExecution/View/RecipeExecutionSlotLockedView.h"
#include "packages/uieventsystem/UiElement.h"
#include "platform/engine/Handle.h"

#include <memory>
#include <optional>
#include <string>

namespace UI::IconsConverter::Providers {
class IconTextProvider;
}

namespace Meta::RecipeExecution::View {

/// One execution slot: free, busy with a recipe, or locked. Writes its recipe id into the
/// skip events passing up from its in-progress part.
class RecipeExecutionSlotView : public com::ostrelgames::uieventsystem::Runtime::UiElement {
public:
    engine::Handle<RecipeExecutionSlotInProgressView> inProgressView;
    engine::Handle<RecipeExecutionSlotFreeView> freeView;
    engine::Handle<RecipeExecutionSlotLockedView> lockedView;

    /// Hands the icon texts to the in-progress part and the add-slot button.
    void Construct(std::shared_ptr<UI::IconsConverter::Providers::IconTextProvider> icons);
    /// The busy recipe; empty when the slot is not busy.
    const std::optional<std::string>& CurrentRecipeId() const { return _currentRecipeId; }

    void SetFree();
    void SetInProgress(const Data::RecipeProgressData& entry, std::shared_ptr<engine::Sprite> icon, double hardCost);
    void SetLocked(bool addSlotButtonShown, double cost);
    void UpdateProgress(const Data::RecipeProgressData& entry, double hardCost);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowParts(bool inProgress, bool free, bool locked);

    std::shared_ptr<UI::IconsConverter::Providers::IconTextProvider> _icons;
    std::optional<std::string> _currentRecipeId;
};

}  // namespace Meta::RecipeExecution::View
