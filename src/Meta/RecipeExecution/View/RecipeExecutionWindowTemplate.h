#pragma once

#include <memory>

namespace engine {
class GameObject;
}
namespace Game::Items::Configs {
class ItemsDatabase;
}
namespace Meta::RecipeExecution::Configs {
class CraftingRecipesDatabase;
class MeltingRecipesDatabase;
}  // namespace Meta::RecipeExecution::Configs

namespace Meta::RecipeExecution::View {

/// The crafting/melting popup built in code: the feature tabs, one tab per execution type
/// with its recipe cards and slots (from the authored recipe databases), and the hints.
class RecipeExecutionWindowTemplate {
public:
    static constexpr const char* Path = "windows/recipe_execution_window";

    static void Register();
    /// From the authored items and recipe databases.
    static void Build(engine::GameObject& root);
    static void Build(engine::GameObject& root, std::shared_ptr<const Game::Items::Configs::ItemsDatabase> items,
                      std::shared_ptr<const Configs::CraftingRecipesDatabase> crafting,
                      std::shared_ptr<const Configs::MeltingRecipesDatabase> melting);
};

}  // namespace Meta::RecipeExecution::View
