#pragma once

#include "Meta/Quests/QuestType.h"
#include "Meta/RecipeExecution/Configs/RecipesDatabaseBase.h"
#include "Meta/RecipeExecution/RecipeExecutionType.h"
#include "Meta/RecipeExecution/Services/IRecipeExecutionService.h"
#include "platform/di/ITickable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}
namespace Game::Resources::Providers {
class PlayerResourcesProvider;
}
namespace GameTime::Services {
class TimeService;
}
namespace Meta::MultiplierBoosters::Services {
class RecipeExecutionTimerMultiplierBoosterService;
}
namespace Meta::Quests::Services {
class QuestsWrapper;
}

namespace Meta::RecipeExecution::Services {

/// Runs the recipes of one execution type: starts executions in slots, moves every
/// queue forward against the trusted clock each frame (boosters included), rolls the
/// doubled results and hands the results out. Its state is the type's saved record in
/// the profile.
///
/// Progress made while the game was closed is worked out at the first frame rather
/// than at construction, so that the results, quest reports and the free-slot signal
/// reach the listeners that subscribed while the scene initialised.
class RecipeExecutionService : public IRecipeExecutionService, public di::ITickable {
public:
    using Profile = Infrastructure::UserProfile::ExtendedUserProfile;
    using Resources = Game::Resources::Providers::PlayerResourcesProvider;
    using Boosters = MultiplierBoosters::Services::RecipeExecutionTimerMultiplierBoosterService;
    using Recipe = Configs::RecipeConfig;
    /// Ingredient ids with the amount to pay, each id once.
    using Prices = std::vector<std::pair<std::string, double>>;

    core::Event<>& OnTick() { return _onTick; }
    core::Event<const Entry&>& OnStartRecipeExecution() override { return _onStartRecipeExecution; }
    core::Event<bool>& OnCheckEnoughItems() override { return _onCheckEnoughItems; }
    core::Event<bool>& OnCheckEnoughSlots() override { return _onCheckEnoughSlots; }
    core::Event<>& OnFreeSlotFromExecution() override { return _onFreeSlotFromExecution; }
    core::Event<>& OnNeedShowIndicatorChange() override { return _onNeedShowIndicatorChange; }

    RecipeExecutionType ExecutionType() const { return _executionType; }

    /// The progress update, then OnTick.
    void Tick() override;

    void TryStartExecution(const std::string& recipeId) override;
    /// The slot check, then (only when it passed) the ingredient check.
    bool CanStartExecution(const Recipe& recipe);
    /// A free slot, or an entry of this recipe to queue on. Raises OnCheckEnoughSlots.
    bool IsSlotsCountEnough(const Recipe& recipe);
    /// Every ingredient in stock at its discounted price; an ingredient listed more than
    /// once is checked as the sum of its lines. Raises OnCheckEnoughItems.
    bool HasAllRecipeItemsCount(const Recipe& recipe);
    /// The amount after discount: price − floor(discount × price).
    double CalculateResultPrice(double price);
    /// What one execution of the recipe takes, summed per ingredient, in first-listed order.
    Prices GetRecipePrices(const Recipe& recipe);

    Entry GetInProgressSlotData(const std::string& recipeId) const override;
    bool IsInProgress(const std::string& recipeId) const;
    /// Skips the current execution. Does nothing (and logs) for a recipe without an entry,
    /// an entry with no execution left to run, or a recipe the database does not know.
    void RemoveOneRecipeFromProgress(const std::string& recipeId, double hardSpent) override;
    /// Used by the tutorials: the duration and timer of the recipe's entry.
    void SetRecipeExecutionDuration(const std::string& recipeId, float duration);
    /// `duration` over the current full booster multiplier, for display.
    float GetDurationWithBoosterValue(float duration) const;

    bool NeedShowIndicator() const override { return _needShowIndicator; }
    void ResetShowIndicators();
    double GetTotalResourceCreateCount(const std::string& resourceId) const;

    /// Executions done after `elapsed` seconds at `duration` each, at most `remaining`:
    /// clamped in floating point before it is narrowed, 0 for a negative or undefined time.
    static int32_t CompletedCount(double elapsed, float duration, double remaining);

protected:
    RecipeExecutionService(RecipeExecutionType executionType, std::shared_ptr<Profile> profile,
                           std::shared_ptr<Resources> resources, std::shared_ptr<Configs::RecipesDatabaseBase> database,
                           std::shared_ptr<Boosters> boosters, std::shared_ptr<GameTime::Services::TimeService> time,
                           std::shared_ptr<Quests::Services::QuestsWrapper> quests);

    virtual bool CanDoubleCurrentReceiptResult() { return false; }
    virtual float GetIngredientsDiscount() { return 0; }
    virtual void UpdateInventory(const std::string& resourceId, double amount, double hardSpent);

    Resources& PlayerResources() const { return *_resources; }
    Boosters& BoostersService() const { return *_boosters; }

private:
    void TrySetStartData();
    void UpdateRecipesInProgressData();
    void UpdateEntry(Data::RecipeProgressData& entry);
    void RemoveDoneRecipesFromProgress(const std::string& recipeId);
    void AddFinishReceiptsResources(const std::string& recipeId, double count, double hardSpent);
    Quests::QuestType ResultQuestType() const;

    RecipeExecutionType _executionType;
    std::shared_ptr<Profile> _profile;
    std::shared_ptr<Resources> _resources;
    std::shared_ptr<Configs::RecipesDatabaseBase> _database;
    std::shared_ptr<Boosters> _boosters;
    std::shared_ptr<GameTime::Services::TimeService> _time;
    std::shared_ptr<Quests::Services::QuestsWrapper> _quests;
    bool _needShowIndicator = false;

    core::Event<> _onTick;
    core::Event<const Entry&> _onStartRecipeExecution;
    core::Event<bool> _onCheckEnoughItems;
    core::Event<bool> _onCheckEnoughSlots;
    core::Event<> _onFreeSlotFromExecution;
    core::Event<> _onNeedShowIndicatorChange;
};

}  // namespace Meta::RecipeExecution::Services
