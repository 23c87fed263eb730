/*
 * Fills in one ingredient's icon and counts, keeping a copy of the data so that the held amount
 * can change later without a full SetView.
 */
#include "Meta/RecipeExecution/View/RecipeIngredientView.h"

#include "Utils/AbbreviationUtility.h"

#include <cfenv>
#include <cmath>

namespace Meta::RecipeExecution::View {

// For example, 2.5 becomes 2 and 3.5 becomes 4 before abbreviation.
std::string RecipeIngredientView::CountText(double value) {
    // nearbyint follows the rounding mode, which is to nearest with ties to even.
    return Utils::AbbreviationUtility::AbbreviateNumber(std::nearbyint(value));
}

void RecipeIngredientView::SetView(const Data::RecipeIngredientViewData& data) {
    _data = data;
    if (auto* image = resourceImage.Get()) image->SetSprite(data.Icon);
    if (auto* label = ingredientCountLabel.Get()) label->SetText(CountText(data.IngredientValue));
    UpdateInventoryValue(data.InventoryValue);
}

void RecipeIngredientView::UpdateInventoryValue(double value) {
    // Stored before the colour is chosen, because IsEnoughResources would otherwise judge the
    // previous amount.
    _data.SetInventoryValue(value);
    if (auto* label = inventoryCountLabel.Get()) {
        label->SetText(CountText(value));
        label->SetColor(_data.IsEnoughResources() ? isEnoughColor : isNotEnoughColor);
    }
}

}  // namespace Meta::RecipeExecution::View
