/*
 * Passes a title and an icon to the widget's UI parts, skipping a part whose handle yields null.
 */
#include "Meta/Ranks/View/RankWidget.h"

#include <utility>

namespace Meta::Ranks::View {

void RankWidget::SetTitle(const std::string& text) {
    if (auto* label = title.Get()) label->SetText(text);
}

void RankWidget::SetIcon(std::shared_ptr<engine::Sprite> sprite) {
    if (auto* image = icon.Get()) image->SetSprite(std::move(sprite));
}

}  // namespace Meta::Ranks::View
