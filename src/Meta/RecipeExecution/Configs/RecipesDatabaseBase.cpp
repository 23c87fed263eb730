/*
 * Answers questions about one set of recipes and its execution slots: finding a recipe, what is
 * open from the start, and what a timer skip or a further slot costs. The methods read the public
 * lists and change nothing, so their answers follow the data currently held.
 */
#include "Meta/RecipeExecution/Configs/RecipesDatabaseBase.h"

#include "GameLogs/GameDebug.h"
#include "Meta/RecipeExecution/Logs/RecipeExecutionLogs.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Meta::RecipeExecution::Configs {

// A linear search that passes over null entries. Callers have to handle a null result.
std::shared_ptr<const RecipeConfig> RecipesDatabaseBase::GetRecipeConfig(const std::string& id) const {
    for (const auto& recipe : recipes)
        if (recipe && recipe->id == id) return recipe;
    // Text kept word for word, spelling included: log searches rely on it.
    GameLogs::GameDebug::Log<Logs::RecipeExecutionLogs>(
        _assetName + " recipe database dose not have recipe of id: " + id + ". Return NULL");
    return nullptr;
}

std::vector<std::shared_ptr<const RecipeConfig>> RecipesDatabaseBase::GetOpenedFromStart() const {
    std::vector<std::shared_ptr<const RecipeConfig>> opened;
    for (const auto& recipe : recipes)
        if (recipe && recipe->coinsCostToOpen == 0) opened.push_back(recipe);
    return opened;
}

int32_t RecipesDatabaseBase::GetOpenedFromStartSlotsCount() const {
    return static_cast<int32_t>(std::count(newRecipeSlotCosts.begin(), newRecipeSlotCosts.end(), 0.0));
}

// With a video range of 0 to 60 and 60 seconds per unit, 45 seconds left gives false, while 125
// left gives ceil(2.08) = 3. Both bounds are inclusive, so exactly 60 still gives false.
bool RecipesDatabaseBase::TryGetHardCostToSkipTimer(double remainingTimeInSeconds, double& hardCost) const {
    hardCost = 0;
    if (minSecondsToSkipRemainingRecipeWithRv <= remainingTimeInSeconds &&
        remainingTimeInSeconds <= maxSecondsToSkipRemainingRecipeWithRv)
        return false;
    hardCost = std::ceil(remainingTimeInSeconds / durationInSecondsToSkipWithOneHard);
    return true;
}

// With prices 0, 0, 100, 250 and a discount of 0.25, three open slots give 250 - floor(62.5) =
// 188, and four open slots give the full 250.
bool RecipesDatabaseBase::TryGetNewRecipeSlotCost(int32_t openedSlotsCount, float slotDiscount, double& cost) const {
    cost = 0;
    if (newRecipeSlotCosts.empty()) {
        GameLogs::GameDebug::LogWarning<Logs::RecipeExecutionLogs>(_assetName + " has no slot prices: no slot to open");
        return false;
    }
    // The open count doubles as the index of the next slot; a negative count is treated as 0.
    const auto next = static_cast<std::size_t>(std::max(openedSlotsCount, 0));
    if (next >= newRecipeSlotCosts.size()) {
        cost = newRecipeSlotCosts.back();
        return true;
    }
    const double price = newRecipeSlotCosts[next];
    cost = price - std::floor(price * static_cast<double>(slotDiscount));
    return true;
}

}  // namespace Meta::RecipeExecution::Configs
