#pragma once

namespace Meta::RecipeExecution::Data {

/// Which of the three feature tabs is selected and which recipe tabs are open to the player.
struct CraftFeatureTabsViewData {
    bool IsInventorySelected = false;
    bool IsMeltSelected = false;
    bool IsCraftSelected = false;
    bool IsMeltAvailable = false;
    bool IsCraftAvailable = false;
};

}  // namespace Meta::RecipeExecution::Data
