/*
 * Animates local scale through a getter and setter that hold a handle, not the raw pointer, so
 * each step can check that the transform still exists.
 */
#include "UI/Animations/ScaleTween.h"

#include "platform/engine/Handle.h"
#include "platform/tween/TweenRunner.h"

namespace UI::Animations {

tween::Tween ScaleTween::To(engine::Transform* transform, engine::Vector3 end, float duration) {
    // Null input yields a default-constructed tween, and the runner is not touched.
    if (!transform) return {};
    engine::Handle<engine::Transform> h(transform);
    auto t = tween::TweenRunner::Current().To<engine::Vector3>(
        [h] {
            return h ? h->LocalScale() : engine::Vector3{1, 1, 1};
        },
        [h](engine::Vector3 v) {
            if (h) h->SetLocalScale(v);
        },
        end, duration);
    t.SetLink([h] { return h.Get() != nullptr; });
    t.SetTarget(transform);
    return t;
}

}  // namespace UI::Animations
