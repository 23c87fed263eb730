#pragma once

namespace Meta::RecipeExecution::Demo {

/// "--demo recipes": the crafting/melting window, and "--demo inventory": the inventory
/// window, over the authored recipes and items and a profile kept in memory, with a few
/// executions running.
class RecipeExecutionDemo {
public:
    static constexpr const char* SceneName = "RecipesDemo";
    static constexpr const char* InventorySceneName = "InventoryDemo";
    static void Register();
};

}  // namespace Meta::RecipeExecution::Demo
