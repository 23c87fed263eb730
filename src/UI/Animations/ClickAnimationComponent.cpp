/*
 * Answers a click with three scale steps, to 0.9, 1.1 and back to 1, taking 0.3 s in all. Each
 * click kills the running sequence before building a new one.
 */
#include "UI/Animations/ClickAnimationComponent.h"

#include "UI/Animations/ScaleTween.h"

#include "GameLogs/BaseLogs.h"
#include "GameLogs/GameDebug.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/TweenRunner.h"

namespace UI::Animations {

void ClickAnimationComponent::Awake() {
    if (!rect) rect = GetComponent<engine::ui::RectTransform>();
}

void ClickAnimationComponent::OnPointerClick(engine::ui::PointerEventData&) {
    // Awake leaves the handle empty when the object has no RectTransform, so the click is logged
    // and dropped here.
    if (!rect) {
        GameLogs::GameDebug::LogWarning<GameLogs::BaseLogs>("Object " + GetGameObject()->Name() +
                                                            " has no RectTransform");
        return;
    }
    _clickAnimation.Kill();  // where it is, not at its end
    engine::Transform* t = rect->GetTransform();
    _clickAnimation = tween::TweenRunner::Current().CreateSequence();
    _clickAnimation.Append(ScaleTween::To(t, _minSize, StepDuration))
        .Append(ScaleTween::To(t, _maxSize, StepDuration))
        .Append(ScaleTween::To(t, _targetSize, StepDuration));
}

}  // namespace UI::Animations
