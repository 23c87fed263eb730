#pragma once

#include "Meta/MultiplierBoosters/Data/MultiplierBoostersData.h"
#include "Meta/RecipeExecution/Data/RecipeProgressData.h"
#include "packages/savesystem/Serializable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Meta::RecipeExecution::Data {

using RecipeProgressList = std::vector<std::shared_ptr<RecipeProgressData>>;

/// The saved state of one execution type (crafting or melting): the opened recipes,
/// the running queues (one per busy slot, recipe ids unique), the opened slot count
/// and the speed boosters.
class RecipeExecutionData : public SaveSystem::Serializable<RecipeExecutionData> {
public:
    static constexpr std::string_view SaveTypeName = "Meta.RecipeExecution.Data.RecipeExecutionData, drillship";
    static void DescribeMembers(SaveSystem::MemberTable<RecipeExecutionData>& m);

    /// Answers negative, 0 or positive, as a three-way comparison does.
    using Comparison = std::function<int(const RecipeProgressData&, const RecipeProgressData&)>;

    bool IsInitialized() const { return _isInitialized; }
    std::vector<std::string>& OpenedRecipes() { return _openedRecipes; }
    const std::vector<std::string>& OpenedRecipes() const { return _openedRecipes; }
    RecipeProgressList& RecipesInProgress() { return _recipesInProgress; }
    const RecipeProgressList& RecipesInProgress() const { return _recipesInProgress; }
    int32_t OpenedSlotsCount() const { return _openedSlotsCount; }
    MultiplierBoosters::Data::MultiplierBoostersData& TimeMultiplierBoostersData() {
        return _timeMultiplierBoostersData;
    }
    const MultiplierBoosters::Data::MultiplierBoostersData& TimeMultiplierBoostersData() const {
        return _timeMultiplierBoostersData;
    }

    /// Adds a positive slot count, appends the recipe ids in order (duplicates kept)
    /// and marks the record initialised.
    void Initialize(const std::vector<std::string>& openedRecipeIds, int32_t openedSlotsCount);
    /// Queues one more execution of the recipe: on its entry, or on a new entry appended
    /// with the recipe's duration and `now` as its start.
    void AddRecipeInProgress(const std::string& recipeId, float recipeDuration, double now);
    /// Hands out the recipe's finished results; the entry goes when nothing is left.
    void RemoveDoneRecipesFromProgress(const std::string& recipeId);
    /// Cancels one execution of the recipe; the entry goes when nothing is left.
    void RemoveOneRecipesFromProgress(const std::string& recipeId);
    void IncreaseOpenedSlotsCounter() { ++_openedSlotsCount; }
    /// Sorts the queues in place; the sorted order is what gets saved.
    void SortRecipesInProgress(const Comparison& comparison);
    /// The entry's index, -1 when it is not in the list.
    int32_t GetIndexOfRecipeInProgress(const std::shared_ptr<RecipeProgressData>& entry) const;
    void AddOpenedRecipe(const std::string& recipeId) { _openedRecipes.push_back(recipeId); }

    /// Drops null queue entries that a stored file may hold.
    void ReadJson(const SaveSystem::Json& in, const SaveSystem::TypeRegistry& types) override;

private:
    std::shared_ptr<RecipeProgressData> Find(const std::string& recipeId) const;
    void TryRemoveDataIfEmpty(const std::shared_ptr<RecipeProgressData>& entry);

    bool _isInitialized = false;
    std::vector<std::string> _openedRecipes;
    RecipeProgressList _recipesInProgress;
    int32_t _openedSlotsCount = 0;
    MultiplierBoosters::Data::MultiplierBoostersData _timeMultiplierBoostersData;
};

}  // namespace Meta::RecipeExecution::Data
