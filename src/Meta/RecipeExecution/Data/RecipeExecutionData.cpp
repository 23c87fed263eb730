/*
 * Keeps the saved queues of one execution type, holding one entry per recipe id. Adds and removals
 * look the entry up by id with a linear search, let the entry change its own counts and then drop
 * it from the list once it holds nothing. Nothing here advances time; that happens in the entries.
 */
#include "Meta/RecipeExecution/Data/RecipeExecutionData.h"

#include "GameLogs/GameDebug.h"
#include "Meta/Data/SavedListRepair.h"
#include "Meta/RecipeExecution/Logs/RecipeExecutionLogs.h"
#include "Utils/Comparison.h"

#include <algorithm>

namespace Meta::RecipeExecution::Data {

void RecipeExecutionData::DescribeMembers(SaveSystem::MemberTable<RecipeExecutionData>& m) {
    m.Add("isInitialized", &RecipeExecutionData::_isInitialized)
        .Add("openedRecipes", &RecipeExecutionData::_openedRecipes)
        .Add("recipesInProgress", &RecipeExecutionData::_recipesInProgress)
        .Add("openedSlotsCount", &RecipeExecutionData::_openedSlotsCount)
        .Add("timeMultiplierBoostersData", &RecipeExecutionData::_timeMultiplierBoostersData);
}

void RecipeExecutionData::Initialize(const std::vector<std::string>& openedRecipeIds, int32_t openedSlotsCount) {
    // Adds to the present values and does not look at _isInitialized, so a second call would add
    // the slots and ids again. Zero and negative counts leave the slot count as it is.
    if (openedSlotsCount > 0) _openedSlotsCount += openedSlotsCount;
    _openedRecipes.insert(_openedRecipes.end(), openedRecipeIds.begin(), openedRecipeIds.end());
    _isInitialized = true;
}

void RecipeExecutionData::AddRecipeInProgress(const std::string& recipeId, float recipeDuration, double now) {
    // An existing entry keeps the duration it was created with; recipeDuration counts only for a
    // new entry.
    if (auto entry = Find(recipeId))
        entry->IncreaseRecipesCount(now);
    else
        _recipesInProgress.push_back(std::make_shared<RecipeProgressData>(recipeId, recipeDuration, now));
}

void RecipeExecutionData::RemoveDoneRecipesFromProgress(const std::string& recipeId) {
    auto entry = Find(recipeId);
    if (!entry) return;
    entry->RemoveAllDone();
    // The local shared_ptr keeps the entry alive while the list lets go of it.
    TryRemoveDataIfEmpty(entry);
    GameLogs::GameDebug::Log<Logs::RecipeExecutionLogs>("Recipe removed DONE from progress: " + recipeId);
}

void RecipeExecutionData::RemoveOneRecipesFromProgress(const std::string& recipeId) {
    auto entry = Find(recipeId);
    if (!entry) return;
    entry->RemoveOne();
    TryRemoveDataIfEmpty(entry);
    GameLogs::GameDebug::Log<Logs::RecipeExecutionLogs>("Recipe removed ONE from progress: " + recipeId);
}

void RecipeExecutionData::SortRecipesInProgress(const Comparison& comparison) {
    Utils::SortByComparison(_recipesInProgress,
                            [&comparison](const std::shared_ptr<RecipeProgressData>& a,
                                          const std::shared_ptr<RecipeProgressData>& b) { return comparison(*a, *b); });
}

int32_t RecipeExecutionData::GetIndexOfRecipeInProgress(const std::shared_ptr<RecipeProgressData>& entry) const {
    // Compares pointers, not recipe ids, so an equal copy of an entry gives -1.
    auto it = std::find(_recipesInProgress.begin(), _recipesInProgress.end(), entry);
    return it == _recipesInProgress.end() ? -1 : static_cast<int32_t>(it - _recipesInProgress.begin());
}

void RecipeExecutionData::ReadJson(const SaveSystem::Json& in, const SaveSystem::TypeRegistry& types) {
    Serializable::ReadJson(in, types);
    // Must follow the base read, which fills the list. Find and the sort dereference entries
    // without a null check.
    Meta::Data::SavedListRepair::DropNullEntries(_recipesInProgress, "recipesInProgress");
}

std::shared_ptr<RecipeProgressData> RecipeExecutionData::Find(const std::string& recipeId) const {
    for (const auto& entry : _recipesInProgress)
        if (entry->RecipeId() == recipeId) return entry;
    return nullptr;
}

void RecipeExecutionData::TryRemoveDataIfEmpty(const std::shared_ptr<RecipeProgressData>& entry) {
    // Counts done and remaining together: 0 remaining with 2 done stays, since those results are
    // still to be collected.
    if (entry->AllRecipesCount() <= 0) std::erase(_recipesInProgress, entry);
}

}  // namespace Meta::RecipeExecution::Data
