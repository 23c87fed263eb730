/*
 * Builds the core's shake and scale tweens and combines them into awaitable animations. Shake and
 * ScaleTo create single tweens, and StopAll kills those tagged with the same transform.
 * CoreDamageSystem plays NormalShake and StageAnimation on hits, while CoreDestructionFlow uses
 * the tween builders directly.
 */
#include "Game/Core/Services/CoreAnimations.h"

#include "Extensions/TweenExtensions.h"
#include "UI/Animations/ScaleTween.h"
#include "platform/engine/Handle.h"
#include "platform/tasks/WhenAll.h"
#include "platform/tween/TweenRunner.h"

namespace Game::Core::Services {

using Extensions::TweenExtensions;

tween::Tween CoreAnimations::Shake(engine::Transform* transform, float duration, float strength, int32_t vibrato,
                                   float randomness) {
    // A missing transform yields an empty tween rather than a failure.
    if (!transform) return {};
    // The callbacks run on later frames, so they check a handle each time instead of keeping the
    // raw pointer.
    engine::Handle<engine::Transform> h(transform);
    // The planet is flat: shaking depth would only change the draw order.
    tween::Tween t =
        tween::TweenRunner::Current().Shake([h] { return h ? h->LocalPosition() : engine::Vector3{}; },
                                            [h](engine::Vector3 v) {
                                                if (h) h->SetLocalPosition(v);
                                            },
                                            duration, {strength, strength, 0.f}, vibrato, randomness, true);
    t.SetLink([h] { return h.Get() != nullptr; });
    // StopAll finds the tween by this target; without it the shake would outlive a stop.
    t.SetTarget(transform);
    return t;
}

tween::Tween CoreAnimations::ScaleTo(engine::Transform* transform, float scale, float duration) {
    return UI::Animations::ScaleTween::To(transform, {scale, scale, scale}, duration);
}

void CoreAnimations::StopAll(engine::Transform* transform) {
    if (transform) tween::TweenRunner::Current().KillTarget(transform, false);
}

tasks::Task<void> CoreAnimations::NormalShake(engine::Transform* transform,
                                              Blocks::Configs::CoreDestructionConfig config) {
    // The config is a by-value parameter, so the coroutine has its own copy and doesn't depend on
    // the caller's staying alive.
    tasks::Task<void> shake = TweenExtensions::ToAwaitable(
        Shake(transform, config.normalShakeDuration, config.normalShakeStrength, config.vibrato, config.randomness));
    co_await shake;
}

tasks::Task<void> CoreAnimations::StageAnimation(engine::Transform* transform, Blocks::Configs::CoreStage stage) {
    if (!transform) co_return;
    // Must come before the scale is read and the new tweens are made: an earlier scale tween would
    // otherwise keep changing the size, and a later stop would kill the new tweens too.
    StopAll(transform);
    // Relative to the present size, so stages compound: at scale 0.8 a factor of 0.9 gives 0.72.
    // Only x is read, since ScaleTo applies one value to all three axes.
    const float target = transform->LocalScale().x * stage.scaleFactor;
    tween::Tween scale = ScaleTo(transform, target, stage.scaleDuration);
    scale.SetEase(tween::Ease::InOutQuad);
    tween::Tween shake = Shake(transform, stage.shakeDuration, stage.shakeStrength, StageVibrato, StageRandomness);
    tasks::Task<void> scaled = TweenExtensions::ToAwaitable(scale);
    tasks::Task<void> shaken = TweenExtensions::ToAwaitable(shake);
    // Both tweens exist by now, so the mode decides only how they are awaited.
    if (stage.animationMode == Blocks::Configs::AnimationMode::Simultaneous) {
        tasks::Task<void> both = tasks::WhenAll(std::move(scaled), std::move(shaken));
        co_await both;
    } else {
        co_await scaled;
        co_await shaken;
    }
}

}  // namespace Game::Core::Services
