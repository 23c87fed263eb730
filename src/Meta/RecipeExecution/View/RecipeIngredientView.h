#pragma once

#include "Meta/RecipeExecution/Data/RecipeIngredientViewData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Meta::RecipeExecution::View {

/// One ingredient: its icon, the amount one execution takes and the amount held, the
/// latter coloured by whether it is enough.
class RecipeIngredientView : public engine::Component {
public:
    engine::Handle<engine::ui::Image> resourceImage;
    engine::Handle<engine::ui::Text> ingredientCountLabel;
    engine::Handle<engine::ui::Text> inventoryCountLabel;
    engine::Color isEnoughColor = engine::Color::FromBytes(120, 220, 120);
    engine::Color isNotEnoughColor = engine::Color::FromBytes(235, 90, 80);

    void SetView(const Data::RecipeIngredientViewData& data);
    void UpdateInventoryValue(double value);
    const Data::RecipeIngredientViewData& ViewData() const { return _data; }

    /// Rounded to a whole number, halves to the even neighbour, then abbreviated.
    static std::string CountText(double value);

private:
    Data::RecipeIngredientViewData _data;
};

}  // namespace Meta::RecipeExecution::View
