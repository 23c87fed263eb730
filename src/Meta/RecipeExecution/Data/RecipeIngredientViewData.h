#pragma once

#include "platform/engine/Sprite.h"

#include <memory>
#include <utility>

namespace Meta::RecipeExecution::Data {

/// One ingredient line of a recipe: the amount one execution takes and what the player holds.
struct RecipeIngredientViewData {
    std::shared_ptr<engine::Sprite> Icon;
    double IngredientValue = 0;
    double InventoryValue = 0;

    void SetInventoryValue(double value) { InventoryValue = value; }
    bool IsEnoughResources() const { return IngredientValue <= InventoryValue; }
};

}  // namespace Meta::RecipeExecution::Data
