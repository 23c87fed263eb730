/*
 * Shows execution progress as a fill amount and starts or stops the boost animation, with a flag
 * that makes repeated calls harmless.
 */
#include "Meta/RecipeExecution/View/SlotProgressBarView.h"

#include "platform/engine/GameObject.h"

namespace Meta::RecipeExecution::View {

void SlotProgressBarView::Reset() {
    // Only empty handles are filled, so references already assigned are kept.
    if (!image) image = GetComponent<engine::ui::Image>();
    if (!boosterAnimation) boosterAnimation = GetComponent<ChangeColorsInImageAnimationHandler>();
}

void SlotProgressBarView::UpdateProgressValue(float fill) {
    // The fill is passed on without clamping here.
    if (auto* bar = image.Get()) bar->SetFillAmount(fill);
}

void SlotProgressBarView::StartBoosterAnimation() {
    if (_isAnimationRunning) return;
    _isAnimationRunning = true;
    if (auto* animation = boosterAnimation.Get()) animation->StartAnimation();
}

void SlotProgressBarView::StopBoosterAnimation() {
    if (!_isAnimationRunning) return;
    // Changes even when there is no animation to stop, so the flag follows the calls made.
    _isAnimationRunning = false;
    if (auto* animation = boosterAnimation.Get()) animation->StopAnimation();
}

}  // namespace Meta::RecipeExecution::View
