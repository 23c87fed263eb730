#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

#include <functional>

namespace Meta::RecipeExecution::View {

/// A hint that pops in, settles, then drifts up while fading out.
class NotEnoughBubble : public engine::Component {
public:
    engine::Handle<engine::ui::RectTransform> rect;
    engine::Handle<engine::ui::CanvasGroup> group;
    float firstScaleValue = 1.15f, firstScaleValueDuration = 0.2f;
    float secondScaleValue = 0.9f, secondScaleValueDuration = 0.2f;
    float thirdScaleValue = 1.f, thirdScaleValueDuration = 0.1f;
    float deltaMoveY = 2.f, deltaMoveYDuration = 3.f;
    float fadeInAllDuration = 3.f;

    /// Template set-up: the rectangle and canvas group of the same object.
    void Reset();
    void Show(std::function<void()> onComplete = {});

protected:
    void OnDestroy() override;

private:
    tween::Sequence _tween;
};

}  // namespace Meta::RecipeExecution::View
