/*
 * Declares how tutorials find and switch recipes in the recipe window. A recipe is named by its
 * execution type together with its id, and the same pair serves for its view, its slot and its
 * touch state. The class holds no view or presenter between calls, only the keeper it is built
 * with.
 */
#pragma once

#include "Meta/RecipeExecution/RecipeExecutionType.h"
#include "platform/di/Args.h"

#include <memory>
#include <string>

namespace Windows::Keeper {
class WindowsKeeper;
}
namespace Meta::RecipeExecution::Presenters {
class RecipeExecutionTutorialPresenter;
}
namespace Meta::RecipeExecution::View {
class RecipeExecutionSlotView;
class RecipeView;
}  // namespace Meta::RecipeExecution::View
namespace Meta::Tutorials::Hud::View {
class TutorialHighlightArea;
}

namespace Meta::Tutorials::Hud::Controllers {

/// The tutorials' hold on the crafting and melting window; nothing while it is closed.
class RecipesTutorialHUDController {
public:
    using Inject = di::Args<std::shared_ptr<Windows::Keeper::WindowsKeeper>>;
    explicit RecipesTutorialHUDController(std::shared_ptr<Windows::Keeper::WindowsKeeper> keeper);

    // The pointer is not owned by the caller and may be null; ask again after the window has been
    // reopened.
    RecipeExecution::View::RecipeView* GetRecipeView(RecipeExecution::RecipeExecutionType type,
                                                     const std::string& id) const;
    RecipeExecution::View::RecipeExecutionSlotView* GetRecipeSlotView(RecipeExecution::RecipeExecutionType type,
                                                                      const std::string& id) const;
    View::TutorialHighlightArea* GetCraftingHighlight() const;
    View::TutorialHighlightArea* GetRecipesHighlight() const;
    void MakeInteractive(bool state) const;
    void MakeRecipeInteractive(RecipeExecution::RecipeExecutionType type, const std::string& recipeId,
                               bool state) const;

private:
    // Null when the window has no presenter in the keeper; the public methods test for that before
    // passing a call on.
    RecipeExecution::Presenters::RecipeExecutionTutorialPresenter* Tutorial() const;

    std::shared_ptr<Windows::Keeper::WindowsKeeper> _keeper;
};

}  // namespace Meta::Tutorials::Hud::Controllers
