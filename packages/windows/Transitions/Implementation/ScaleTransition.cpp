/*
 * Animates the local scale of a window so that one edge, or the centre, appears to stay put.
 * PlanFor picks the pivot, scales and shifts for the direction; Execute applies them, runs one
 * tween and waits for it. Moving the pivot alone would displace the window, so the anchored
 * position is shifted with it, and both are set again once the tween ends.
 */
#include "packages/windows/Transitions/Implementation/ScaleTransition.h"

#include "packages/windows/Transitions/Implementation/CustomEase.h"
#include "packages/windows/Transitions/Implementation/TweenWait.h"
#include "packages/windows/Transitions/Implementation/WindowParts.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenRunner.h"

namespace Windows::Transitions::Implementation {

namespace {

struct EdgePlan {
    bool known = true;
    engine::Vector2 pivot;
    engine::Vector3 startScale;  // when showing
    engine::Vector2 showOffset;  // added to the rest point when showing
    engine::Vector2 hideShift;   // added to the current anchored position when hiding
    engine::Vector3 hideScale;
};

// The half-size shifts cancel the jump that moving the pivot away from the centre causes. For
// Left, a width of 400 and a rest point at x = 50, the pivot goes to the left edge and the
// position to 50 - 200 = -150, where that edge already lay.
EdgePlan PlanFor(TransitionDirection direction, engine::Vector2 size) {
    const float hw = size.x * 0.5f;
    const float hh = size.y * 0.5f;
    switch (direction) {
        case TransitionDirection::Left:
            return {true, {0.f, 0.5f}, {0, 1, 1}, {-hw, 0}, {-hw, 0}, {0, 1, 1}};
        case TransitionDirection::Top:
            return {true, {0.5f, 1.f}, {1, 0, 1}, {0, hh}, {0, hh}, {1, 0, 1}};
        case TransitionDirection::Right:
            return {true, {1.f, 0.5f}, {0, 1, 1}, {hw, 0}, {hw, 0}, {0, 1, 1}};
        case TransitionDirection::Bottom:
            return {true, {0.5f, 0.f}, {1, 0, 1}, {0, -hh}, {0, -hh}, {1, 0, 1}};
        case TransitionDirection::Center:
            return {true, {0.5f, 0.5f}, {0, 0, 1}, {0, 0}, {0, 0}, {0, 0, 1}};
    }
    // Reached for a value outside the enumeration; known = false makes Execute leave the pivot as
    // it is.
    return {false, {}, {}, {}, {}, {1, 1, 1}};
}

}  // namespace

tasks::Task<void> ScaleTransition::Execute(bool show, Common::IWindow& window,
                                           std::shared_ptr<const TransitionSetting> setting, TransitionData) {
    auto parts = WindowParts::Of(window);
    CustomEase::RequireCurves(*setting);
    const engine::Vector2 p = setting->TransitionPosition;
    engine::Transform* transform = parts.go->GetTransform();
    if (show) transform->SetLocalPosition({0.f, 0.f, 0.f});

    const EdgePlan plan = PlanFor(setting->Direction, parts.rect->Size());
    if (plan.known) {
        parts.rect->SetPivot(plan.pivot);
        if (show) {
            transform->SetLocalScale(plan.startScale);
            parts.rect->SetAnchoredPosition(p + plan.showOffset);
        } else {
            // Relies on the pivot being central beforehand, as a finished run leaves it.
            parts.rect->SetAnchoredPosition(parts.rect->AnchoredPosition() + plan.hideShift);
        }
    }
    // Activated only after the starting scale is set, so the window does not appear at full size
    // first.
    if (show) parts.go->SetActive(true);

    const engine::Vector3 end = show || !plan.known ? engine::Vector3{1.f, 1.f, 1.f} : plan.hideScale;
    auto go = parts.go;
    tween::Tween t;
    auto& runner = tween::TweenRunner::Current();
    if (!setting->CustomEase) {
        t = runner.To<engine::Vector3>([go] { return go.Get() ? go->GetTransform()->LocalScale() : engine::Vector3{}; },
                                       [go](engine::Vector3 s) {
                                           if (auto* g = go.Get()) g->GetTransform()->SetLocalScale(s);
                                       },
                                       end, setting->Duration);
        t.SetEase(setting->EaseType);
    } else {
        const float duration = setting->Duration;
        t = runner.Value<float>(0.f, duration, duration, [go, setting, duration](float v) {
            auto* g = go.Get();
            if (!g) return;
            const float n = CustomEase::Normalised(v, duration);
            const engine::Vector3 s = g->GetTransform()->LocalScale();
            // The curve values are the scale itself, on both axes whatever the direction, and the
            // end scale is not used: a curve finishing at 0.8 leaves its axis at 0.8.
            g->GetTransform()->SetLocalScale(
                {setting->CustomEaseX->Evaluate(n), setting->CustomEaseY->Evaluate(n), s.z});
        });
    }
    parts.Link(t);
    auto finished = TweenWait::Until(t);
    co_await finished;
    if (!parts.Alive()) co_return;
    // Pivot and position change together: in the Left example, -150 at the left edge and 50 at the
    // centre describe the same rectangle. A hidden window is placed at p as well.
    parts.rect->SetPivot({0.5f, 0.5f});
    parts.rect->SetAnchoredPosition(p);
}

}  // namespace Windows::Transitions::Implementation
