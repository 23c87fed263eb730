#pragma once

#include "platform/di/Installer.h"

#include <memory>

namespace Meta::RecipeExecution::Configs {
class CraftingRecipesDatabase;
class MeltingRecipesDatabase;
}  // namespace Meta::RecipeExecution::Configs

namespace Meta::RecipeExecution::Installers {

/// The two recipe databases, their booster services and the crafting and melting
/// services. Installed in the lobby, after the scene's resources provider and the
/// talents, which the services use.
class RecipeExecutionInstaller : public di::Installer {
public:
    /// Reads the authored databases.
    RecipeExecutionInstaller();
    RecipeExecutionInstaller(std::shared_ptr<Configs::CraftingRecipesDatabase> craftingRecipesDatabase,
                             std::shared_ptr<Configs::MeltingRecipesDatabase> meltingRecipesDatabase);

    void InstallBindings(di::Container& container) override;

private:
    std::shared_ptr<Configs::CraftingRecipesDatabase> _craftingRecipesDatabase;
    std::shared_ptr<Configs::MeltingRecipesDatabase> _meltingRecipesDatabase;
};

}  // namespace Meta::RecipeExecution::Installers
