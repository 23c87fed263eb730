/*
 * Fills one reward line and exposes its icon's transform, tolerating handles that are not set.
 */
#include "Game/ResultScreen/View/ResultScreenRewardView.h"

#include "Utils/AbbreviationUtility.h"
#include "Utils/InvariantNumber.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Game::ResultScreen::View {

// Null when the line has no icon, so callers must test it.
engine::Transform* ResultScreenRewardView::IconTransform() const {
    const auto* image = icon.Get();
    return image ? image->GetTransform() : nullptr;
}

void ResultScreenRewardView::SetBaseInfo(std::shared_ptr<engine::Sprite> sprite) {
    if (auto* image = icon.Get()) image->SetSprite(std::move(sprite));
}

// Rounds before abbreviating: 2.5 is passed on as 2, and 3.5 as 4.
void ResultScreenRewardView::UpdateRewardValue(double value) {
    if (auto* text = valueText.Get())
        text->SetText(Utils::AbbreviationUtility::AbbreviateNumber(Utils::InvariantNumber::RoundHalfEven(value)));
}

}  // namespace Game::ResultScreen::View
