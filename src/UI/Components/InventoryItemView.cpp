/*
 * Writes an item's icon, count and colour into its cell's widgets; a widget that is not set is
 * skipped.
 */
#include "UI/Components/InventoryItemView.h"

#include "Utils/AbbreviationUtility.h"

namespace UI::Components {

using Utils::AbbreviationUtility;

void InventoryItemView::SetIcon(std::shared_ptr<engine::Sprite> sprite) {
    if (iconImage) iconImage->SetSprite(std::move(sprite));
}

void InventoryItemView::SetCount(double count) {
    if (countText) countText->SetText(AbbreviationUtility::AbbreviateNumber(count));
}

// The stock is written first although it is the second parameter; each number is abbreviated on
// its own.
void InventoryItemView::SetCountWithStock(double count, double stock) {
    if (countText)
        countText->SetText(AbbreviationUtility::AbbreviateNumber(stock) + "/" +
                           AbbreviationUtility::AbbreviateNumber(count));
}

void InventoryItemView::SetCountLockedColor(bool locked) {
    if (countText) countText->SetColor(locked ? lockColor : normalColor);
}

}  // namespace UI::Components
