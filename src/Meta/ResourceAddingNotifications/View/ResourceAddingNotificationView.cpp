#include "Meta/ResourceAddingNotifications/View/ResourceAddingNotificationView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenRunner.h"

#include <utility>

namespace Meta::ResourceAddingNotifications::View {

namespace {

template <class Renderer>
void SetAlpha(Renderer* renderer, float alpha) {
    if (!renderer) return;
    auto color = renderer->GetColor();
    color.a = alpha;
    renderer->SetColor(color);
}

}  // namespace

void ResourceAddingNotificationView::Show(const std::string& iconSprite, const std::string& countText,
                                          engine::Vector2 startPosition,
                                          std::function<void(IResourceAddingNotificationView&)> onComplete) {
    auto* icon = spriteRenderer.Get();
    auto* label = countLabel.Get();
    if (label) label->SetText(countText);
    if (icon) icon->SetSprite(engine::SpriteLibrary::Get(iconSprite));
    _tween.Kill(false);

    auto* transform = GetTransform();
    transform->SetPosition({startPosition.x, startPosition.y, 0.f});
    transform->SetLocalScale(engine::Vector3());
    SetAlpha(icon, 1.f);
    SetAlpha(label, 1.f);

    engine::Handle<engine::Transform> target(transform);
    engine::Handle<engine::SpriteRenderer> iconTarget(icon);
    engine::Handle<engine::TextRenderer> labelTarget(label);
    engine::Handle<ResourceAddingNotificationView> self(this);
    const float startY = startPosition.y;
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
                                   auto position = target->Position();
                                   position.y = y;
                                   target->SetPosition(position);
                               },
                               startY + deltaMoveY, deltaMoveYDuration))
        .Join(runner.To<float>([iconTarget] { return iconTarget ? iconTarget->GetColor().a : 0.f; },
                               [iconTarget](float a) { SetAlpha(iconTarget.Get(), a); }, 0.f, fadeInAllDuration))
        .Join(runner.To<float>([labelTarget] { return labelTarget ? labelTarget->GetColor().a : 0.f; },
                               [labelTarget](float a) { SetAlpha(labelTarget.Get(), a); }, 0.f, fadeInAllDuration));
    // Destroyed with its scene: the sequence stops and the callback never runs.
    _tween.SetLink([self] { return static_cast<bool>(self); });
    _tween.OnComplete([self, onComplete = std::move(onComplete)] {
        if (self && onComplete) onComplete(*self.Get());
    });
    GetGameObject()->SetActive(true);
}

void ResourceAddingNotificationView::Hide() { GetGameObject()->SetActive(false); }

void ResourceAddingNotificationView::OnDestroy() { _tween.Kill(false); }

}  // namespace Meta::ResourceAddingNotifications::View
