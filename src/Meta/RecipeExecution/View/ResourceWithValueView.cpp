/*
 * Shows an icon and a value in an image and a label, either of which may be absent.
 */
#include "Meta/RecipeExecution/View/ResourceWithValueView.h"

#include "Utils/AbbreviationUtility.h"

#include <utility>

namespace Meta::RecipeExecution::View {

void ResourceWithValueView::SetView(const Data::ResourceWithValueViewData& data) {
    SetSprite(data.Icon);
    SetValueText(data.Value);
}

void ResourceWithValueView::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
    if (auto* image = resourceImage.Get()) image->SetSprite(std::move(sprite));
}

// Turns the number into text and passes it to the string overload, so the check for a missing
// label stays in one place.
void ResourceWithValueView::SetValueText(double value) {
    SetValueText(Utils::AbbreviationUtility::AbbreviateNumber(value));
}

void ResourceWithValueView::SetValueText(const std::string& text) {
    if (auto* label = valueLabel.Get()) label->SetText(text);
}

}  // namespace Meta::RecipeExecution::View
