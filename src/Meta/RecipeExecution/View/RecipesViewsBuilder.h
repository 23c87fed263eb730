#pragma once

#include "Meta/RecipeExecution/View/RecipeExecutionView.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

#include <functional>
#include <memory>

namespace Game::Items::Configs {
class ItemsDatabase;
}
namespace Meta::RecipeExecution::Configs {
class CraftingRecipesDatabase;
class MeltingRecipesDatabase;
}  // namespace Meta::RecipeExecution::Configs

namespace Meta::RecipeExecution::View {

/// Fills a tab with one card per recipe of its database and one view per possible slot,
/// from the card and slot templates. Run when the window template is built.
class RecipesViewsBuilder : public engine::Component {
public:
    /// Builds one copy of a template under `parent` and answers the new object.
    using Template = std::function<engine::GameObject*(engine::GameObject& parent)>;

    engine::Handle<RecipeExecutionView> view;
    std::shared_ptr<const Game::Items::Configs::ItemsDatabase> itemsDatabase;
    std::shared_ptr<const Configs::CraftingRecipesDatabase> craftingDatabase;
    std::shared_ptr<const Configs::MeltingRecipesDatabase> meltingDatabase;
    Template recipeViewTemplate;
    Template slotViewTemplate;

    void CreateViews();
    /// Empties the view's recipe and slot lists.
    void ClearViews();
    /// Keeps each root's size and turns its grid and size fitter off.
    void DisableGridLayoutGroups();
};

}  // namespace Meta::RecipeExecution::View
