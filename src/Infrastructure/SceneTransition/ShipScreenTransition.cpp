#include "Infrastructure/SceneTransition/ShipScreenTransition.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenRunner.h"

#include <cmath>

namespace Infrastructure::SceneTransition {

void ShipScreenTransition::Initialize() {
    SetOpacity(0.f);
    if (image) image->GetTransform()->SetLocalScale(localScale);
}

void ShipScreenTransition::Start() {
    if (loadingTransform) _startPosition = loadingTransform->GetTransform()->Position();
}

void ShipScreenTransition::Update() {
    if (!_isPlayAnimation || !loadingTransform) return;
    _angle += speed * engine::Time::DeltaTime();
    loadingTransform->GetTransform()->SetPosition(_startPosition + engine::Vector3(0.f, std::sin(_angle) * height, 0.f));
}

tasks::Task<> ShipScreenTransition::TransitionFirstStep() {
    SetOpacity(1.f);
    _isPlayAnimation = true;
    return ScaleImage(image, engine::Vector3(0.f, 0.f, 0.f), screenFirstStepDuration, screenFirstStepEase);
}

tasks::Task<> ShipScreenTransition::TransitionSecondStep() {
    engine::Handle<ShipScreenTransition> self(this);
    co_await ScaleImage(image, localScale, screenSecondStepDuration, screenSecondStepEase);
    if (!self) co_return;
    SetOpacity(0.f);
    _isPlayAnimation = false;
}

void ShipScreenTransition::SetOpacity(float alpha) {
    if (canvasGroup) canvasGroup->SetAlpha(alpha);
}

tasks::Task<> ShipScreenTransition::ScaleImage(engine::Handle<engine::ui::Image> image, engine::Vector3 end,
                                               float duration, tween::Ease ease) {
    if (!image) co_return;
    engine::Transform* transform = image->GetTransform();
    // Linked to the image: the tween dies with it and the await ends instead of hanging.
    auto tween = tween::TweenRunner::Current()
                     .To<engine::Vector3>([transform] { return transform->LocalScale(); },
                                          [transform](engine::Vector3 v) { transform->SetLocalScale(v); }, end, duration)
                     .SetEase(ease)
                     .SetLink([image] { return static_cast<bool>(image); });
    co_await tween;
}

}  // namespace Infrastructure::SceneTransition
