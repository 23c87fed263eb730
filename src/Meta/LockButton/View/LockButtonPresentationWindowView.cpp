#include "Meta/LockButton/View/LockButtonPresentationWindowView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenRunner.h"

#include <memory>
#include <utility>

namespace Meta::LockButton::View {

void LockButtonPresentationWindowView::SetTitle(const std::string& text) {
    if (auto* label = titleText.Get()) label->SetText(text);
}

void LockButtonPresentationWindowView::PlayAnimationSequence(engine::Transform* target, std::function<void()> finish) {
    KillSequence();
    // Ends and kills both call it; it must run once.
    auto once = std::make_shared<std::function<void()>>(std::move(finish));
    auto runOnce = [once] {
        if (auto f = std::exchange(*once, nullptr)) f();
    };
    auto& runner = tween::TweenRunner::Current();
    engine::Handle<engine::Transform> group = viewTransform;
    engine::Handle<engine::Transform> lock = lockTransform;
    engine::Handle<engine::Transform> to = target;
    if (auto* g = group.Get()) {
        g->SetLocalPosition({0.f, 0.f, 0.f});
        g->SetLocalScale({0.f, 0.f, 0.f});
        g->GetGameObject()->SetActive(true);
    }
    if (auto* l = lock.Get()) l->GetGameObject()->SetActive(true);

    _sequence = runner.CreateSequence();
    _sequence.AppendInterval(lockShakeDuration + lockDisableDelay);
    _sequence.AppendCallback([lock] {
        if (auto* l = lock.Get()) l->GetGameObject()->SetActive(false);
    });
    _sequence.Append(runner.To<float>([group] { return group.Get() ? group.Get()->LocalScale().x : 1.f; },
                                      [group](float s) {
                                          if (auto* g = group.Get()) g->SetLocalScale({s, s, s});
                                      },
                                      1.f, scaleDuration));
    _sequence.AppendInterval(afterScaleDelay + flightDelay);
    if (to.Get() && group.Get()) {
        const engine::Vector3 start = group.Get()->Position();
        _sequence.Append(runner.To<float>([] { return 0.f; },
                                          [group, to, start](float t) {
                                              auto* g = group.Get();
                                              auto* end = to.Get();
                                              if (!g || !end) return;
                                              const engine::Vector3 goal = end->Position();
                                              g->SetPosition({start.x + (goal.x - start.x) * t,
                                                              start.y + (goal.y - start.y) * t,
                                                              start.z + (goal.z - start.z) * t});
                                          },
                                          1.f, flightDuration));
        _sequence.AppendCallback([group] {
            if (auto* g = group.Get()) g->GetGameObject()->SetActive(false);
        });
    }
    _sequence.AppendInterval(endDelayDuration);
    _sequence.OnKill(runOnce);
    // A view destroyed without being taken down calls nothing back into its presenter.
    engine::Handle<LockButtonPresentationWindowView> self = this;
    _sequence.SetLink([self] { return self.Get() != nullptr; });
}

void LockButtonPresentationWindowView::KillSequence() {
    auto sequence = std::exchange(_sequence, tween::Sequence{});
    sequence.Kill();
}

}  // namespace Meta::LockButton::View
