/*
 * Shows the number of open slots as text and as one sprite per image, taking the total from the
 * image list.
 */
#include "Meta/RecipeExecution/View/RecipeExecutionSlotStatesWidget.h"

#include "Meta/RecipeExecution/View/TextFormat.h"

namespace Meta::RecipeExecution::View {

void RecipeExecutionSlotStatesWidget::UpdateView(int32_t openCount) {
    if (auto* label = statesLabel.Get())
        label->SetText(TextFormat::Format(statesFormat, {std::to_string(openCount), std::to_string(images.size())}));
    // With openCount 2 and three images, images 0 and 1 get openedSprite and image 2 gets
    // lockedSprite.
    for (std::size_t i = 0; i < images.size(); ++i)
        if (auto* image = images[i].Get())
            image->SetSprite(static_cast<int64_t>(i) < openCount ? openedSprite : lockedSprite);
}

}  // namespace Meta::RecipeExecution::View
