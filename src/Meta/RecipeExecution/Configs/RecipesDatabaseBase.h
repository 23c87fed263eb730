#pragma once

#include "Meta/RecipeExecution/Configs/RecipeConfig.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Meta::RecipeExecution::Configs {

/// The recipes and execution slots of one execution type.
class RecipesDatabaseBase {
public:
    virtual ~RecipesDatabaseBase() = default;

    /// `assetName` is the asset's own name, used in its log lines.
    void SetAssetName(std::string assetName) { _assetName = std::move(assetName); }
    const std::string& AssetName() const { return _assetName; }

    /// In display order.
    std::vector<std::shared_ptr<const RecipeConfig>> recipes;
    /// Coins of slot k at index k; exactly 0 marks a slot open from the start.
    std::vector<double> newRecipeSlotCosts;
    int32_t maxExecutionSlotsCount = 0;
    std::string getAllButtonWithRewardedPlacementName;
    /// Remaining seconds, both bounds included, for which a skip is a rewarded video.
    double minSecondsToSkipRemainingRecipeWithRv = 0;
    double maxSecondsToSkipRemainingRecipeWithRv = 0;
    /// Remaining seconds one hard-currency unit skips; above 0.
    double durationInSecondsToSkipWithOneHard = 1;
    /// Editor use only.
    std::string pathToRecipesFolder;

    const std::vector<std::shared_ptr<const RecipeConfig>>& GetAllRecipes() const { return recipes; }
    /// The first recipe with that id; null after logging
    /// "<asset name> recipe database dose not have recipe of id: <id>. Return NULL".
    std::shared_ptr<const RecipeConfig> GetRecipeConfig(const std::string& id) const;
    /// The recipes that cost no coins to open, in list order.
    std::vector<std::shared_ptr<const RecipeConfig>> GetOpenedFromStart() const;
    /// The number of slot prices of exactly 0, wherever they stand.
    int32_t GetOpenedFromStartSlotsCount() const;
    /// False (cost 0) when the remaining time is inside the video range; otherwise true
    /// with the remaining time over the seconds per hard unit, rounded up.
    bool TryGetHardCostToSkipTimer(double remainingTimeInSeconds, double& hardCost) const;
    /// The coins of the next slot with `openedSlotsCount` open: its price less
    /// floor(price × discount), or past the list the last price without discount.
    /// False (cost 0, logged) when the list is empty: there is no slot to sell.
    bool TryGetNewRecipeSlotCost(int32_t openedSlotsCount, float slotDiscount, double& cost) const;

private:
    std::string _assetName;
};

}  // namespace Meta::RecipeExecution::Configs
