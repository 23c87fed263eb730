#pragma once

#include "Meta/RecipeExecution/View/ChangeColorsInImageAnimationHandler.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Image.h"

namespace Meta::RecipeExecution::View {

/// A filled bar of the current execution's progress; colours cycle while boosted.
class SlotProgressBarView : public engine::Component {
public:
    engine::Handle<engine::ui::Image> image;
    engine::Handle<ChangeColorsInImageAnimationHandler> boosterAnimation;

    /// Template set-up: the image and the animation on the same object.
    void Reset();
    void UpdateProgressValue(float fill);
    /// Only when not running yet.
    void StartBoosterAnimation();
    /// Only when running.
    void StopBoosterAnimation();
    bool IsAnimationRunning() const { return _isAnimationRunning; }

private:
    bool _isAnimationRunning = false;
};

}  // namespace Meta::RecipeExecution::View
