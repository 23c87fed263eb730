#pragma once

#include "Meta/Talents/Configs/TalentPriceData.h"
#include "Meta/Talents/Services/SkipTalentOffer.h"
#include "Meta/Talents/SkipButtonType.h"
#include "platform/di/Args.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Meta::Talents::Configs {
struct SkipTalentsConfig;
}
namespace Meta::RecipeExecution::Configs {
class CraftingRecipesDatabase;
class MeltingRecipesDatabase;
}  // namespace Meta::RecipeExecution::Configs
namespace Meta::Modules::Services {
class ModulesService;
}
namespace Game::Blocks::Providers {
class BlocksConfigsProvider;
}
namespace Game::Blocks::Configs {
class BlockConfig;
}
namespace Game::Resources::Providers {
class PlayerResourcesProvider;
}

namespace Meta::Talents::Services {

class TalentsService;

/// Prices the missing resources of a talent's next level in hard currency from how
/// long the player would need to make them: recipe time for crafted and melted items,
/// mining time for basic resources at the player's damage.
class SkipTalentsProcessor final : public di::IInitializable, public di::IDisposable {
public:
    using Interfaces = di::Interfaces<>;
    using Inject =
        di::Args<std::shared_ptr<TalentsService>, std::shared_ptr<RecipeExecution::Configs::MeltingRecipesDatabase>,
                 std::shared_ptr<RecipeExecution::Configs::CraftingRecipesDatabase>,
                 std::shared_ptr<Modules::Services::ModulesService>,
                 std::shared_ptr<Game::Blocks::Providers::BlocksConfigsProvider>,
                 std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider>,
                 std::shared_ptr<Configs::SkipTalentsConfig>>;
    /// Basic resource id -> amount, in the order the ids came in.
    using AmountTable = std::vector<std::pair<std::string, double>>;

    /// `modules` may be null: then no module counts towards the player's damage.
    SkipTalentsProcessor(std::shared_ptr<TalentsService> talents,
                         std::shared_ptr<RecipeExecution::Configs::MeltingRecipesDatabase> melting,
                         std::shared_ptr<RecipeExecution::Configs::CraftingRecipesDatabase> crafting,
                         std::shared_ptr<Modules::Services::ModulesService> modules,
                         std::shared_ptr<Game::Blocks::Providers::BlocksConfigsProvider> blocks,
                         std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources,
                         std::shared_ptr<Configs::SkipTalentsConfig> config);

    /// Builds the recipe caches.
    void Initialize() override;
    void Dispose() override;

    /// Prices the node's next level without touching the stored state. The type is None
    /// for a node that may not be skipped, at its maximum or with nothing missing.
    SkipTalentOffer Price(const std::string& talentId) const;
    /// Prices the node and stores its missing resources and price; with nothing missing
    /// the stored price keeps its old value.
    SkipButtonType GetSkipButtonType(const std::string& talentId);
    /// The type for the stored price.
    SkipButtonType GetSkipButtonType() const { return TypeFor(_hardPrice); }
    double GetHardPrice() const { return _hardPrice; }
    /// Unset before the first pricing that found something missing.
    const std::optional<std::vector<Configs::TalentPriceData>>& GetMissingResources() const {
        return _missingResources;
    }
    SkipButtonType TypeFor(double hardPrice) const;

    /// Cache lookups; null when the id has no recipe.
    const AmountTable* CachedBaseAmounts(const std::string& recipeId) const;
    std::optional<double> CachedDuration(const std::string& recipeId) const;

private:
    struct PlayerDamage {
        double damage = 0;
        double level = 0;
    };
    PlayerDamage ComputePlayerDamage() const;
    double MiningSpeed(const Game::Blocks::Configs::BlockConfig& block) const;

    std::shared_ptr<TalentsService> _talents;
    std::shared_ptr<RecipeExecution::Configs::MeltingRecipesDatabase> _melting;
    std::shared_ptr<RecipeExecution::Configs::CraftingRecipesDatabase> _crafting;
    std::shared_ptr<Modules::Services::ModulesService> _modules;
    std::shared_ptr<Game::Blocks::Providers::BlocksConfigsProvider> _blocks;
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> _resources;
    std::shared_ptr<Configs::SkipTalentsConfig> _config;

    double _hardPrice = 0;
    std::optional<std::vector<Configs::TalentPriceData>> _missingResources;
    std::unordered_map<std::string, AmountTable> _cachingRecipeIdByBaseAmount;
    std::unordered_map<std::string, double> _cachingRecipeIdByCraftDuration;
};

}  // namespace Meta::Talents::Services
