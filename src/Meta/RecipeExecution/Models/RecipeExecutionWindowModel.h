#pragma once

#include "Meta/RecipeExecution/Configs/RecipeConfig.h"
#include "Meta/RecipeExecution/Data/RecipeExecutionData.h"
#include "Meta/RecipeExecution/RecipeExecutionType.h"
#include "packages/windows/Common/BaseWindowModel.h"
#include "platform/core/Event.h"
#include "platform/engine/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}
namespace Game::Items::Configs {
class ItemsDatabase;
struct ResourceConfig;
}  // namespace Game::Items::Configs
namespace Game::Resources::Providers {
class PlayerResourcesProvider;
}
namespace Meta::Data::Providers {
class PlayerCurrencyProvider;
}
namespace Meta::Talents::Services {
class RecipeTalentsService;
}
namespace Meta::RecipeExecution::Configs {
class RecipesDatabaseBase;
class MeltingRecipesDatabase;
class CraftingRecipesDatabase;
}  // namespace Meta::RecipeExecution::Configs

namespace Meta::RecipeExecution::Models {

/// The crafting/melting window's data and prices, for the tab shown (`CurrentType`).
class RecipeExecutionWindowModel : public Windows::Common::BaseWindowModel {
public:
    struct Collaborators {
        std::shared_ptr<Talents::Services::RecipeTalentsService> talents;
        std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile;
        std::shared_ptr<::Meta::Data::Providers::PlayerCurrencyProvider> wallet;
        std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources;
        std::shared_ptr<Game::Items::Configs::ItemsDatabase> items;
        std::shared_ptr<Configs::MeltingRecipesDatabase> melting;
        std::shared_ptr<Configs::CraftingRecipesDatabase> crafting;
    };

    /// Every collaborator is needed; a missing one throws.
    explicit RecipeExecutionWindowModel(Collaborators collaborators);
    ~RecipeExecutionWindowModel() override;
    void Dispose() override;

    RecipeExecutionType CurrentType = RecipeExecutionType::Melting;
    /// The player's resources changed.
    core::Event<>& OnPlayerResourcesUpdate() { return _onPlayerResourcesUpdate; }

    const Configs::RecipesDatabaseBase& Database() const;
    int32_t OpenedSlotsCount() const;
    const std::vector<std::string>& OpenedRecipes() const;
    const RecipeExecution::Data::RecipeProgressList& RecipesInProgress() const;
    const std::string& GetAllButtonWithRewardedPlacementName() const;
    bool GetIsMeltAvailable() const;
    bool GetIsCraftAvailable() const;
    bool TryRemoveCoins(double amount);
    bool TryRemoveHard(double amount);
    void SortRecipesInProgress(const RecipeExecution::Data::RecipeExecutionData::Comparison& comparison);
    int32_t GetIndexOfRecipeInProgress(const std::shared_ptr<RecipeExecution::Data::RecipeProgressData>& entry) const;
    void IncreaseOpenedRecipeExecutionSlotsCounter();
    void AddOpenedRecipe(const std::string& recipeId);

    std::shared_ptr<const Game::Items::Configs::ResourceConfig> GetItem(const std::string& itemId) const;
    /// The icon of the recipe's result item; null when the recipe or the item is unknown.
    std::shared_ptr<engine::Sprite> GetIcon(const std::string& recipeId) const;
    std::shared_ptr<engine::Sprite> GetItemIcon(const std::string& itemId) const;
    std::shared_ptr<const Configs::RecipeConfig> GetRecipeConfig(const std::string& recipeId) const;
    double GetResourcesCount(const std::string& itemId) const;
    bool TryGetHardCostToSkipTimer(double remainingTime, double& cost) const;

    const std::vector<double>& GetNewRecipeSlotCosts() const;
    int32_t GetNewRecipeSlotCostsCount() const;
    /// The next slot's coins: the price at the open count less the slot discount, past the
    /// list its last price without discount; 0 for an empty list.
    double GetOpenSlotCost() const;
    /// The slot discount of the current type (0 for any other).
    float GetSlotDiscount() const;
    /// coinsCostToOpen less floor(coinsCostToOpen × the unlock discount).
    double GetUnlockCost(const Configs::RecipeConfig& recipe) const;
    float GetRecipeUnlockDiscount() const;
    float GetRecipeResourceDiscount() const;
    /// An ingredient amount as shown and charged: amount less floor(amount × discount).
    double GetDiscountedIngredientAmount(double amount) const;
    /// Fewer entries than open slots, or the recipe already has an entry.
    bool IsEnoughSlotsToStartRecipe(const std::string& recipeId) const;

private:
    Collaborators _c;
    core::Event<> _onPlayerResourcesUpdate;
    core::Subscription _resourcesUpdate;
};

}  // namespace Meta::RecipeExecution::Models
