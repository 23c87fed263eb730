/*
 * Runs the cover in two steps around a scene change. The first shows the canvas group, starts the
 * bob and shrinks the image to zero; the second grows it back, then hides the group and stops the
 * bob. Both steps await ScaleImage, while Update moves the ship on the frames in between.
 */
#include "Infrastructure/SceneTransition/ShipScreenTransition.h"

#include "Infrastructure/SceneLoading/TweenCompletion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenRunner.h"

#include <cmath>
#include <functional>

namespace Infrastructure::SceneTransition {

void ShipScreenTransition::Initialize() {
    SetOpacity(0.f);
    if (image) image->GetTransform()->SetLocalScale(localScale);
}

// Captures the rest position once. Update offsets from it, not from the current position, so the
// bob cannot drift.
void ShipScreenTransition::Start() {
    if (loadingTransform) _startPosition = loadingTransform->GetTransform()->Position();
}

void ShipScreenTransition::Update() {
    if (!_isPlayAnimation || !loadingTransform) return;
    // The phase is in radians: at speed 2 a full bob takes about 3.14 seconds. It carries over
    // between transitions.
    _angle += speed * engine::Time::DeltaTime();
    loadingTransform->GetTransform()->SetPosition(_startPosition +
                                                  engine::Vector3(0.f, std::sin(_angle) * height, 0.f));
}

// A plain function, not a coroutine: the cover appears during the call, before the returned task
// is awaited.
tasks::Task<> ShipScreenTransition::TransitionFirstStep() {
    SetOpacity(1.f);
    _isPlayAnimation = true;
    return ScaleImage(image, engine::Vector3(0.f, 0.f, 0.f), screenFirstStepDuration, screenFirstStepEase);
}

tasks::Task<> ShipScreenTransition::TransitionSecondStep() {
    engine::Handle<ShipScreenTransition> self(this);
    auto scale = ScaleImage(image, localScale, screenSecondStepDuration, screenSecondStepEase);
    co_await scale;
    // The view may have been destroyed during the await, so no member may be touched before this
    // check.
    if (!self) co_return;
    SetOpacity(0.f);
    _isPlayAnimation = false;
}

void ShipScreenTransition::SetOpacity(float alpha) {
    if (canvasGroup) canvasGroup->SetAlpha(alpha);
}

tasks::Task<> ShipScreenTransition::ScaleImage(engine::Handle<engine::ui::Image> image, engine::Vector3 end,
                                               float duration, tween::Ease ease) {
    // With no image there is nothing to animate, and the step finishes at once.
    if (!image) co_return;
    engine::Transform* transform = image->GetTransform();
    // Linked to the image: the tween dies with it and the await ends instead of hanging.
    auto tween =
        tween::TweenRunner::Current()
            .To<engine::Vector3>([transform] { return transform->LocalScale(); },
                                 [transform](engine::Vector3 v) { transform->SetLocalScale(v); }, end, duration)
            .SetEase(ease)
            .SetLink([image] { return static_cast<bool>(image); });
    std::function<bool()> alive = [image] { return static_cast<bool>(image); };
    auto done = SceneLoading::TweenCompletion::Await(tween, std::move(alive));
    co_await done;
}

}  // namespace Infrastructure::SceneTransition
