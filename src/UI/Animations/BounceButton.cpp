#include "UI/Animations/BounceButton.h"

#include "UI/Animations/ScaleTween.h"

#include "platform/tween/TweenRunner.h"

namespace UI::Animations {

void BounceButton::Awake() {
    if (!rect) rect = engine::ui::RectTransform::Of(GetGameObject());
    engine::Transform* t = rect->GetTransform();
    const float step = time / 3.f;
    _bounceAnimation = tween::TweenRunner::Current().CreateSequence();
    _bounceAnimation.Append(ScaleTween::To(t, minSize, step))
        .Append(ScaleTween::To(t, maxSize, step))
        .Append(ScaleTween::To(t, targetSize, step));
    _bounceAnimation.SetLoops(-1);
}

}  // namespace UI::Animations
