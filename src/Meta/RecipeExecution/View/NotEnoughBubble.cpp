/*
 * Plays the hint as one tween sequence: three scale steps, then an upward move with a fade beside
 * it. Show can be called again while a hint is running, because it kills the old sequence and
 * resets position, scale and alpha first. With the default durations the steps take 0.5 seconds
 * and the drift 3, so the completion callback comes after about 3.5 seconds.
 */
#include "Meta/RecipeExecution/View/NotEnoughBubble.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiTweens.h"

#include <utility>

namespace Meta::RecipeExecution::View {

void NotEnoughBubble::Reset() {
    if (!rect) rect = engine::ui::RectTransform::Of(GetGameObject());
    if (!group) group = GetComponent<engine::ui::CanvasGroup>();
}

void NotEnoughBubble::Show(std::function<void()> onComplete) {
    _tween.Kill();
    auto* transform = GetGameObject()->GetTransform();
    transform->SetLocalPosition({0, 0, 0});
    transform->SetLocalScale({0, 0, 0});
    if (auto* g = group.Get()) g->SetAlpha(1);
    auto& runner = tween::TweenRunner::Current();
    // The tween callbacks outlive this call, so they hold a handle and check it on every use
    // instead of keeping the raw pointer.
    const engine::Handle<engine::Transform> target(transform);
    const auto scaleTo = [&runner, target](float end, float duration) {
        return runner.To<float>([target] { return target ? target->LocalScale().x : 0.f; },
                                [target](float s) {
                                    if (auto* t = target.Get()) t->SetLocalScale({s, s, s});
                                },
                                end, duration);
    };
    // Read after the local position is reset; taken earlier, a repeated Show would start from
    // where the last drift had got to.
    const float fromY = transform->Position().y;
    _tween = runner.CreateSequence();
    _tween.Append(scaleTo(firstScaleValue, firstScaleValueDuration));
    _tween.Append(scaleTo(secondScaleValue, secondScaleValueDuration));
    _tween.Append(scaleTo(thirdScaleValue, thirdScaleValueDuration));
    _tween.Append(runner.FromTo<float>(
        [target](float y) {
            if (auto* t = target.Get()) {
                // Only y is written, so x and z keep following whatever else moves the bubble.
                auto at = t->Position();
                at.y = y;
                t->SetPosition(at);
            }
        },
        fromY, fromY + deltaMoveY, deltaMoveYDuration));
    // Join runs the fade alongside the move appended last; without a canvas group the bubble
    // drifts at full opacity.
    if (auto* g = group.Get()) _tween.Join(engine::ui::UiTweens::Fade(g, 0, fadeInAllDuration));
    const engine::Handle<NotEnoughBubble> self(this);
    _tween.SetLink([self] { return static_cast<bool>(self); });
    if (onComplete) _tween.OnComplete(std::move(onComplete));
    _tween.Play();
}

void NotEnoughBubble::OnDestroy() { _tween.Kill(); }

}  // namespace Meta::RecipeExecution::View
