/*
 * Copies one progress entry into the icon, timer and bar of a busy slot. SetStartView sets the
 * icon once and then shares UpdateProgress with the later refreshes, which leave the icon alone.
 */
#include "Meta/RecipeExecution/View/RecipeExecutionProgressView.h"

#include "Meta/RecipeExecution/Utils/RecipeExecutionUtils.h"
#include "Meta/RecipeExecution/View/TextFormat.h"

#include <cmath>
#include <utility>

namespace Meta::RecipeExecution::View {

void RecipeExecutionProgressView::SetStartView(const Data::RecipeProgressData& entry,
                                               std::shared_ptr<engine::Sprite> icon) {
    if (auto* item = remainingItem.Get()) item->SetSprite(std::move(icon));
    UpdateProgress(entry);
}

void RecipeExecutionProgressView::UpdateProgress(const Data::RecipeProgressData& entry) {
    if (auto* item = remainingItem.Get())
        item->SetValueText(
            TextFormat::Format(remainingValueFormat, {TextFormat::Number(entry.RemainingRecipesCount())}));
    // The helper drops fractions, so 75.9 seconds left reads "01:15".
    if (auto* label = timerLabel.Get())
        label->SetText(Utils::RecipeExecutionUtils::GetTimeText(entry.RemainingTimeInSeconds()));
    if (auto* bar = progressBar.Get()) {
        bar->UpdateProgressValue(entry.RemainingTimePercent());
        // The animation is matched to the entry on every update, so a boost that begins or ends
        // midway shows at the next refresh.
        if (entry.IsBoosted())
            bar->StartBoosterAnimation();
        else
            bar->StopBoosterAnimation();
    }
}

}  // namespace Meta::RecipeExecution::View
