#include "Meta/IdleResourceMining/View/IdleResourceMiningResultNotificationView.h"

#include "Ecs/Utils/Randomizer.h"
#include "Utils/AbbreviationUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenRunner.h"

#include <utility>

namespace Meta::IdleResourceMining::View {

namespace {

float Between(float from, float to) { return from + (to - from) * ::Ecs::Utils::Randomizer::GetChance(); }

}  // namespace

void IdleResourceMiningResultNotificationView::Show(
    std::shared_ptr<engine::Sprite> icon, double count, engine::Vector3 startPosition,
    std::function<void(IdleResourceMiningResultNotificationView*)> onComplete) {
    auto* icons = iconRenderer.Get();
    auto* label = countLabel.Get();
    if (label) label->SetText(Utils::AbbreviationUtility::AbbreviateNumber(count));
    if (icons) icons->SetSprite(std::move(icon));
    _sequence.Kill(false);
    // The box is around the shuttle's start beside the mothership, in the map root's space,
    // so each planet's notifications rise where its shuttle leaves.
    auto* transform = GetTransform();
    transform->SetLocalPosition(startPosition +
                                engine::Vector3{Between(randomNearStartPositionFrom.x, randomNearStartPositionTo.x),
                                                Between(randomNearStartPositionFrom.y, randomNearStartPositionTo.y),
                                                Between(randomNearStartPositionFrom.z, randomNearStartPositionTo.z)});
    transform->SetLocalScale(engine::Vector3());
    auto setAlpha = [](auto* renderer, float alpha) {
        if (!renderer) return;
        auto color = renderer->GetColor();
        color.a = alpha;
        renderer->SetColor(color);
    };
    setAlpha(icons, 1.f);
    setAlpha(label, 1.f);

    GetGameObject()->SetActive(true);
    engine::Handle<engine::Transform> target(transform);
    engine::Handle<engine::SpriteRenderer> iconTarget(icons);
    engine::Handle<engine::TextRenderer> labelTarget(label);
    engine::Handle<IdleResourceMiningResultNotificationView> self(this);
    const float startY = transform->Position().y;
    auto& runner = tween::TweenRunner::Current();
    _sequence = runner.CreateSequence();
    _sequence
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
                               [iconTarget, setAlpha](float a) { setAlpha(iconTarget.Get(), a); }, 0.f,
                               fadeInAllDuration))
        .Join(runner.To<float>([labelTarget] { return labelTarget ? labelTarget->GetColor().a : 0.f; },
                               [labelTarget, setAlpha](float a) { setAlpha(labelTarget.Get(), a); }, 0.f,
                               fadeInAllDuration));
    _sequence.SetLink([self] { return static_cast<bool>(self); });
    _sequence.OnComplete([self, onComplete = std::move(onComplete)] {
        if (self && onComplete) onComplete(self.Get());
    });
}

void IdleResourceMiningResultNotificationView::Hide() { GetGameObject()->SetActive(false); }

void IdleResourceMiningResultNotificationView::OnDestroy() { _sequence.Kill(false); }

}  // namespace Meta::IdleResourceMining::View
