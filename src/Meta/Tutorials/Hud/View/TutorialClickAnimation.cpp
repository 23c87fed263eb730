/*
 * Animates the pointing hand with two independent tweens: a looping rotation of the whole hand and
 * a fade of its pointer image. Starting either one kills its own predecessor, so two of a kind
 * don't fight over the same value. Dispose is the way to end the hand from code, while OnDestroy
 * stops the tweens when the object goes by itself.
 */
#include "Meta/Tutorials/Hud/View/TutorialClickAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/LiveComponents.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiTweens.h"

#include <utility>

namespace Meta::Tutorials::Hud::View {

TutorialClickAnimation::TutorialClickAnimation() { engine::LiveComponents<TutorialClickAnimation>::Add(this); }

// Pairs with the constructor, so the live list holds no pointer to a hand that is gone.
TutorialClickAnimation::~TutorialClickAnimation() { engine::LiveComponents<TutorialClickAnimation>::Remove(this); }

void TutorialClickAnimation::Run() {
    _tapping.Kill();
    engine::Handle<engine::Transform> hand = GetTransform();
    // The x and y angles are read once here and written back at each step, so the rocking changes
    // z alone.
    const engine::Vector3 euler = hand->LocalEulerAngles();
    auto rotate = [hand, euler](float from, float to, float duration) {
        return tween::TweenRunner::Current().Value<float>(from, to, duration, [hand, euler](float z) {
            if (auto* t = hand.Get()) t->SetLocalEulerAngles({euler.x, euler.y, z});
        });
    };
    auto& runner = tween::TweenRunner::Current();
    _tapping = runner.CreateSequence();
    // The first leg leads from the current angle to StartAngle. With the defaults and a hand at z
    // 0 the legs are 0 to 0, 0 to 60 and 60 to 0, each 0.5 long, so a round takes 1.5 with a rest
    // at its start.
    _tapping.Append(rotate(euler.z, StartAngle, Duration))
        .Append(rotate(StartAngle, EndAngle, Duration))
        .Append(rotate(EndAngle, StartAngle, Duration));
    _tapping.SetLoops(-1).SetLink([hand] { return hand.Get() != nullptr; });
}

void TutorialClickAnimation::Draw(bool state) {
    if (auto* pointer = Pointer.Get()) pointer->SetEnabled(state);
}

tween::Tween TutorialClickAnimation::FadeInFromZero(float duration) {
    _fadeIn.Kill();
    auto* pointer = Pointer.Get();
    if (!pointer) return {};
    engine::Color c = pointer->GetColor();
    // Cleared at once, so the pointer is not seen at its old alpha before the fade begins. Without
    // a pointer the result is an empty tween.
    c.a = 0;
    pointer->SetColor(c);
    _fadeIn = engine::ui::UiTweens::Fade(pointer, 1.f, duration);
    return _fadeIn;
}

void TutorialClickAnimation::ReversePointer() {
    auto* pointer = Pointer.Get();
    if (!pointer) return;
    engine::Transform* t = pointer->GetTransform();
    // Only the sign of x carries over, along with its size; y and z are set to 1. A scale of (1,
    // 1, 1) becomes (-1, 1, 1) and then (1, 1, 1) again.
    t->SetLocalScale({-t->LocalScale().x, 1.f, 1.f});
}

void TutorialClickAnimation::Dispose() {
    // The members are emptied before the kill, so any code that runs from Kill finds no tween in
    // them.
    std::exchange(_fadeIn, {}).Kill(true);
    std::exchange(_tapping, {}).Kill(true);
    if (!GetGameObject()->IsDestroying()) engine::Object::Destroy(GetGameObject());
}

engine::Vector2 TutorialClickAnimation::TapScreenPoint() const {
    const auto* pointer = Pointer.Get();
    // Without a pointer image the hand's own position stands in for the fingertip.
    engine::Transform* tip = pointer ? pointer->GetTransform() : GetTransform();
    auto* canvas = tip->GetGameObject()->GetComponentInParent<engine::ui::Canvas>();
    return canvas ? canvas->RootCanvas()->WorldToScreenPoint(tip->Position()) : engine::Vector2{};
}

void TutorialClickAnimation::OnDestroy() {
    _fadeIn.Kill();
    _tapping.Kill();
}

}  // namespace Meta::Tutorials::Hud::View
