/*
 * Scales the component's own object with an endless yoyo tween. Play(true) starts it unless it
 * already runs; Play(false) kills it and restores scale 1. From scale 1, the defaults swell it to
 * 1.12 in one half period of 0.45 and shrink it back in the next.
 */
#include "Meta/Lobby/View/LobbyButtonPulsation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenRunner.h"

#include <utility>

namespace Meta::Lobby::View {

void LobbyButtonPulsation::Play(bool state) {
    engine::Handle<engine::Transform> target = GetGameObject()->GetTransform();
    if (!state) {
        auto running = std::exchange(_tween, tween::Tween{});
        running.Kill();
        if (auto* t = target.Get()) t->SetLocalScale({1.f, 1.f, 1.f});
        return;
    }
    if (_tween.IsActive()) return;
    _tween =
        tween::TweenRunner::Current().To<float>([target] { return target.Get() ? target.Get()->LocalScale().x : 1.f; },
                                                [target](float s) {
                                                    if (auto* t = target.Get()) t->SetLocalScale({s, s, s});
                                                },
                                                scale, halfPeriod);
    _tween.SetEase(tween::Ease::InOutSine).SetLoops(-1, tween::LoopType::Yoyo);
    // The tween is linked to the transform's handle, which the getter and setter also check, so
    // none of them needs `this`.
    _tween.SetLink([target] { return target.Get() != nullptr; });
}

}  // namespace Meta::Lobby::View
