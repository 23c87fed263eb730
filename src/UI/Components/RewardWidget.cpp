/*
 * Draws a reward; the amount is written in full, so 1500 gives "+1500".
 */
#include "UI/Components/RewardWidget.h"

#include <string>

namespace UI::Components {

void RewardWidget::Draw(std::shared_ptr<engine::Sprite> rewardIcon, int32_t amount) {
    if (icon) icon->SetSprite(std::move(rewardIcon));
    if (label) label->SetText("+" + std::to_string(amount));
}

}  // namespace UI::Components
