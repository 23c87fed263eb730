/*
 * Fills a notification with its icon and amount, then runs one tween sequence that grows, lifts
 * and fades it. Play first resets scale and alpha from the previous run, so the same view can be
 * used again and again from a pool. The tween closures reach the components through handles
 * instead of raw pointers, and the sequence is linked to the view, so a destroyed view is no
 * longer touched.
 */
#include "UI/Notifications/RisingNotificationView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenRunner.h"

#include <utility>

namespace UI::Notifications {

namespace {

// Only the alpha changes; the other channels are read back and kept. A missing or already
// destroyed renderer arrives as null and is skipped.
template <class Renderer>
void SetAlpha(Renderer* renderer, float alpha) {
    if (!renderer) return;
    auto color = renderer->GetColor();
    color.a = alpha;
    renderer->SetColor(color);
}

}  // namespace

void RisingNotificationView::Play(std::shared_ptr<engine::Sprite> icon, const std::string& countText,
                                  std::function<void()> onComplete) {
    auto* sprite = spriteRenderer.Get();
    auto* label = countLabel.Get();
    if (label) label->SetText(countText);
    if (sprite) sprite->SetSprite(std::move(icon));
    // The old sequence stops before the reset below; otherwise it could go on writing scale,
    // height and alpha to the same components.
    _tween.Kill(false);

    auto* transform = GetTransform();
    transform->SetLocalScale(engine::Vector3());
    SetAlpha(sprite, 1.f);
    SetAlpha(label, 1.f);

    engine::Handle<engine::Transform> target(transform);
    engine::Handle<engine::SpriteRenderer> spriteTarget(sprite);
    engine::Handle<engine::TextRenderer> labelTarget(label);
    engine::Handle<RisingNotificationView> self(this);
    // The rise is counted from the world height at this moment, so the view must be placed before
    // Play. With the defaults a start at y = 3 ends at y = 5 after 3 seconds. The joined tweens
    // run side by side: growth is over at 0.2 seconds while rise and fade continue.
    const float startY = transform->Position().y;
    auto& runner = tween::TweenRunner::Current();
    _tween = runner.CreateSequence();
    _tween
        .Join(runner.To<engine::Vector3>([target] { return target ? target->LocalScale() : engine::Vector3(); },
                                         [target](engine::Vector3 v) {
                                             if (target) target->SetLocalScale(v);
                                         },
                                         engine::Vector3{targetScaleValue, targetScaleValue, targetScaleValue},
                                         scaleValueDuration))
        .Join(runner.To<float>([target, startY] { return target ? target->Position().y : startY; },
                               [target](float y) {
                                   if (!target) return;
                                   // x and z are read afresh on each step, so a sideways move made
                                   // meanwhile is kept.
                                   auto position = target->Position();
                                   position.y = y;
                                   target->SetPosition(position);
                               },
                               startY + deltaMoveY, deltaMoveYDuration))
        .Join(runner.To<float>([spriteTarget] { return spriteTarget ? spriteTarget->GetColor().a : 0.f; },
                               [spriteTarget](float a) { SetAlpha(spriteTarget.Get(), a); }, 0.f, fadeInAllDuration))
        .Join(runner.To<float>([labelTarget] { return labelTarget ? labelTarget->GetColor().a : 0.f; },
                               [labelTarget](float a) { SetAlpha(labelTarget.Get(), a); }, 0.f, fadeInAllDuration));
    // Destroyed with its scene: the sequence stops and the callback never runs.
    _tween.SetLink([self] { return static_cast<bool>(self); });
    _tween.OnComplete([self, onComplete = std::move(onComplete)] {
        if (self && onComplete) onComplete();
    });
    // Activated last, so the view appears with its new content and reset pose.
    GetGameObject()->SetActive(true);
}

engine::TextRenderer* RisingNotificationView::CreateLabel(engine::GameObject& root) {
    auto* labelObject = engine::GameObject::Create("Count");
    labelObject->GetTransform()->SetParent(root.GetTransform(), false);
    labelObject->GetTransform()->SetLocalPosition({0.6f, 0.f, 0.f});
    return labelObject->AddComponent<engine::TextRenderer>();
}

void RisingNotificationView::Hide() { GetGameObject()->SetActive(false); }

void RisingNotificationView::OnDestroy() { _tween.Kill(false); }

}  // namespace UI::Notifications
