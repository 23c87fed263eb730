/*
 * Moves a window between a point outside the canvas and its rest point. Both ends are settled
 * first: a show jumps to the outside point and heads for ShowTarget, which subclasses may replace,
 * while a hide runs from the current position to the outside point. One tween then drives the
 * anchored position, eased by a preset or by two curves, and the coroutine waits until it ends.
 */
#include "packages/windows/Transitions/Implementation/MoveTransition.h"

#include "packages/windows/Transitions/Implementation/CustomEase.h"
#include "packages/windows/Transitions/Implementation/TweenWait.h"
#include "packages/windows/Transitions/Implementation/WindowParts.h"
#include "platform/core/Log.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenRunner.h"

namespace Windows::Transitions::Implementation {

engine::Vector2 MoveTransition::StartPosition(TransitionDirection direction, engine::Vector2 size,
                                              const TransitionData& data) {
    // CoefficientWidth is half of canvas minus reference, so the sum is half the canvas plus half
    // the window. A reference of 1920, a canvas of 2400 and a window of 800 give 240 + 1360 =
    // 1600: a centred window's inner edge then lies on the canvas edge at 1200.
    const float offX = data.CoefficientWidth + (data.ReferenceResolutionX + size.x) * 0.5f;
    const float offY = data.CoefficientHeight + (data.ReferenceResolutionY + size.y) * 0.5f;
    switch (direction) {
        case TransitionDirection::Left:
            return {-offX, 0.f};
        case TransitionDirection::Top:
            return {0.f, offY};
        case TransitionDirection::Right:
            return {offX, 0.f};
        case TransitionDirection::Bottom:
            return {0.f, -offY};
        default:
            core::Log(core::LogLevel::Error, "windows", "Not support transition: " + ToString(direction));
            return {0.f, 0.f};
    }
}

engine::Vector2 MoveTransition::ShowTarget(const TransitionSetting&) const { return {0.f, 0.f}; }

tasks::Task<void> MoveTransition::Execute(bool show, Common::IWindow& window,
                                          std::shared_ptr<const TransitionSetting> setting, TransitionData data) {
    auto parts = WindowParts::Of(window);
    CustomEase::RequireCurves(*setting);
    engine::Transform* transform = parts.go->GetTransform();
    if (show) transform->SetLocalPosition({0.f, 0.f, 0.f});
    const engine::Vector2 start = StartPosition(setting->Direction, parts.rect->Size(), data);
    engine::Vector2 target = start;
    if (show) {
        transform->SetLocalPosition({start.x, start.y, 0.f});
        parts.go->SetActive(true);
        target = ShowTarget(*setting);
    }
    // Read after the jump above, so a show starts from the outside point and a hide from wherever
    // the window stands.
    const engine::Vector2 current = parts.rect->AnchoredPosition();

    auto& runner = tween::TweenRunner::Current();
    auto rect = parts.rect;
    tween::Tween t;
    if (!setting->CustomEase) {
        t = runner.FromTo<engine::Vector2>(
            [rect](engine::Vector2 v) {
                if (auto* r = rect.Get()) r->SetAnchoredPosition(v);
            },
            current, target, setting->Duration);
        t.SetEase(setting->EaseType);
    } else {
        const float duration = setting->Duration;
        // The captured shared pointer keeps the curves alive for as long as the tween holds this
        // callback.
        t = runner.Value<float>(0.f, duration, duration, [rect, setting, current, target, show, duration](float v) {
            auto* r = rect.Get();
            if (!r) return;
            const float n = CustomEase::Normalised(v, duration);
            // Each axis follows its own curve: on a show from x = -1600 to 0, an x value of 0.25
            // gives -1200.
            const engine::Vector2 e{setting->CustomEaseX->Evaluate(n), setting->CustomEaseY->Evaluate(n)};
            // Hiding moves by the target itself, as the authored curves expect a window at rest at 0.
            r->SetAnchoredPosition(show ? current + e * (target - current) : current + e * target);
        });
    }
    parts.Link(t);
    auto finished = TweenWait::Until(t);
    co_await finished;
}

}  // namespace Windows::Transitions::Implementation
