#include "UI/Animations/BounceButton.h"

#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Defaults.h"
#include "platform/tween/Eases.h"
#include "platform/tween/TweenRunner.h"

#include <algorithm>
#include <array>

namespace UI::Animations {

void BounceButton::Awake() {
    if (!rect) rect = engine::ui::RectTransform::Of(GetGameObject());
    engine::Handle<engine::Transform> t(rect->GetTransform());
    // Three scale steps of time / 3 each, every step with the default ease, looped
    // without end: one looping tween over the three steps, each loop starting again
    // from the scale the first one began with.
    const std::array<float, 4> sizes{t->LocalScale().x, minSize, maxSize, targetSize};
    auto apply = [t, sizes](float phase) {
        if (!t) return;
        const int step = std::clamp(static_cast<int>(phase), 0, 2);
        const float start = sizes[static_cast<size_t>(step)];
        const float eased = tween::Eases::Evaluate(tween::Defaults::Ease, phase - static_cast<float>(step));
        const float s = start + (sizes[static_cast<size_t>(step) + 1] - start) * eased;
        t->SetLocalScale({s, s, s});
    };
    _bounceAnimation = tween::TweenRunner::Current().Value<float>(0.f, 3.f, time, apply);
    _bounceAnimation.SetEase(tween::Ease::Linear).SetLoops(-1).SetLink([t] { return t.Get() != nullptr; });
}

}  // namespace UI::Animations
