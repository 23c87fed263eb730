/*
 * Fills one resource line from values passed in, skipping whichever icon or text handle is not
 * set.
 */
#include "Game/ResultScreen/View/ResultScreenResourceView.h"

#include "Utils/AbbreviationUtility.h"

namespace Game::ResultScreen::View {

void ResultScreenResourceView::SetBaseInfo(std::shared_ptr<engine::Sprite> sprite, const std::string& name,
                                           bool isCore) {
    if (auto* image = icon.Get()) image->SetSprite(std::move(sprite));
    // Chosen once so that the name and the amount cannot differ in colour.
    const engine::Color color = isCore ? coreColorText : normalColorText;
    if (auto* text = nameText.Get()) {
        text->SetText(name);
        text->SetColor(color);
    }
    if (auto* text = valueText.Get()) text->SetColor(color);
}

// Touches the text alone, so the amount can be refreshed without repeating SetBaseInfo.
void ResultScreenResourceView::UpdateResourceValue(double value) {
    if (auto* text = valueText.Get()) text->SetText(Utils::AbbreviationUtility::AbbreviateNumber(value));
}

}  // namespace Game::ResultScreen::View
