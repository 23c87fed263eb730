/*
 * Drives the unlock popup: small setters fill in its texts and icon, and PlayAnimationSequence
 * resets the parts and lays the whole show out on one timeline of absolute start times. The tweens
 * are built by the local helpers, which work through handles, so a part that is missing or
 * destroyed is skipped while the rest plays on. The finish callback is tied to the sequence's
 * kill, so KillSequence is also a way to reach it early.
 */
#include "Meta/LockButton/View/LockButtonPresentationWindowView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenRunner.h"

#include <memory>
#include <utility>

namespace Meta::LockButton::View {

namespace {

using TransformHandle = engine::Handle<engine::Transform>;

void SetScale(const TransformHandle& t, float s) {
    if (auto* transform = t.Get()) transform->SetLocalScale({s, s, s});
}

// Reads x as the scale of all three axes, so it suits only transforms that are scaled evenly.
tween::Tween ScaleTo(tween::TweenRunner& runner, TransformHandle t, float to, float duration) {
    return runner.To<float>([t] { return t.Get() ? t.Get()->LocalScale().x : 0.f; }, [t](float s) { SetScale(t, s); },
                            to, duration);
}

// The colour is read back first so that only its alpha changes and the tint stays.
template <class TGraphic>
void SetAlpha(const engine::Handle<TGraphic>& g, float a) {
    if (auto* graphic = g.Get()) {
        auto c = graphic->GetColor();
        c.a = a;
        graphic->SetColor(c);
    }
}

// Serves images and texts alike. A graphic that is gone reads as alpha 0 and takes no writes.
template <class TGraphic>
tween::Tween FadeTo(tween::TweenRunner& runner, engine::Handle<TGraphic> g, float to, float duration) {
    return runner.To<float>([g] { return g.Get() ? g.Get()->GetColor().a : 0.f; }, [g](float a) { SetAlpha(g, a); }, to,
                            duration);
}

// A null component gives an empty handle, which the later steps skip.
TransformHandle TransformOf(engine::Component* component) {
    return component ? TransformHandle(component->GetGameObject()->GetTransform()) : TransformHandle();
}

}  // namespace

void LockButtonPresentationWindowView::SetTitle(const std::string& text) {
    if (auto* label = titleText.Get()) label->SetText(text);
}

void LockButtonPresentationWindowView::SetIcon(const std::string& sprite) {
    auto* image = icon.Get();
    if (!image) return;
    // Set both ways, so a sprite given after an empty name brings the icon back.
    image->GetGameObject()->SetActive(!sprite.empty());
    if (!sprite.empty()) image->SetSprite(engine::SpriteLibrary::Get(sprite));
}

void LockButtonPresentationWindowView::SetDescription(const std::string& text) {
    if (auto* label = descriptionText.Get()) label->SetText(text);
}

void LockButtonPresentationWindowView::PlayAnimationSequence(engine::Transform* target, std::function<void()> finish) {
    // A run still in progress is killed before the parts are reset, so its end cannot disturb the
    // new one.
    KillSequence();
    // Ends and kills both call it; it must run once.
    auto once = std::make_shared<std::function<void()>>(std::move(finish));
    auto runOnce = [once] {
        // The stored function is emptied before it is called, so a finish that kills the sequence
        // again finds nothing to run.
        if (auto f = std::exchange(*once, nullptr)) f();
    };
    auto& runner = tween::TweenRunner::Current();
    const TransformHandle group = viewTransform;
    const TransformHandle lock = lockTransform;
    const TransformHandle title = titleTransform;
    const TransformHandle flash = TransformOf(blink.Get());
    const TransformHandle description = TransformOf(descriptionText.Get());
    const TransformHandle to = target;

    // An earlier run may have left the group at the target and inactive, so it is brought back to
    // the centre and switched on.
    if (auto* g = group.Get()) {
        g->SetLocalPosition({0.f, 0.f, 0.f});
        g->GetGameObject()->SetActive(true);
    }
    if (auto* f = flash.Get()) f->SetLocalPosition({0.f, 0.f, 0.f});
    SetScale(group, 1.f);
    // The scale tweens start from the transform's current scale; zero here is what makes these
    // parts grow from nothing.
    SetScale(flash, 0.f);
    SetScale(title, 0.f);
    SetScale(description, 0.f);
    if (auto* l = lock.Get()) l->GetGameObject()->SetActive(true);
    SetAlpha(blink, 1.f);

    const float s = lockShakeDuration;
    const float b = blinkScaleDuration;
    // t1 is when the texts begin to fade and t2 when the icon lands. With the defaults t1 = 0.3 +
    // 0.3 + 0.35 + 1 = 1.95 and t2 = 1.95 + 0.25 + 0.5 = 2.7 seconds.
    const float t1 = s + b + scaleDuration + afterScaleDelay;
    const float t2 = t1 + flightDelay + flightDuration;

    _sequence = runner.CreateSequence();
    _sequence.Insert(0.f,
                     runner.Punch([lock] { return lock.Get() ? lock.Get()->LocalEulerAngles() : engine::Vector3{}; },
                                  [lock](engine::Vector3 e) {
                                      if (auto* l = lock.Get()) l->SetLocalEulerAngles(e);
                                  },
                                  lockShakeAngle, s, 10, 1.f));
    _sequence.InsertCallback(s + lockDisableDelay, [lock] {
        if (auto* l = lock.Get()) l->GetGameObject()->SetActive(false);
    });
    _sequence.Insert(s, ScaleTo(runner, flash, blinkEndScale, b));
    // The fade begins halfway through the growth: by default the flash grows from 0.3 to 0.6 and
    // fades from 0.45 to 0.75.
    _sequence.Insert(s + HalfBlinkScaleDuration(), FadeTo(runner, blink, 0.f, blinkFadeDuration));
    _sequence.Insert(s, ScaleTo(runner, title, 1.f, scaleDuration));
    _sequence.Insert(s, ScaleTo(runner, group, 1.f, scaleDuration));
    _sequence.Insert(s, ScaleTo(runner, description, 1.f, scaleDuration));
    _sequence.Insert(t1, FadeTo(runner, descriptionText, 0.f, endFadeDuration));
    _sequence.Insert(t1, FadeTo(runner, titleText, 0.f, endFadeDuration));
    _sequence.Insert(t1, FadeTo(runner, titleBackground, 0.f, endFadeDuration));
    _sequence.Insert(t1, FadeTo(runner, background, 0.f, endFadeDuration));
    if (to.Get() && group.Get()) {
        // The start is taken when the flight begins: the group may have been laid out since.
        auto start = std::make_shared<engine::Vector3>();
        _sequence.InsertCallback(t1 + flightDelay, [group, start] {
            if (auto* g = group.Get()) *start = g->Position();
        });
        auto flight =
            runner.To<float>([] { return 0.f; },
                             [group, to, start](float k) {
                                 auto* g = group.Get();
                                 auto* end = to.Get();
                                 if (!g || !end) return;
                                 // The target is read at each step, so the flight still lands on a
                                 // button that moves meanwhile. With start x 100, goal x 300 and k
                                 // 0.25 the group is at x 150.
                                 const engine::Vector3 goal = end->Position();
                                 g->SetPosition({start->x + (goal.x - start->x) * k, start->y + (goal.y - start->y) * k,
                                                 start->z + (goal.z - start->z) * k});
                             },
                             1.f, flightDuration);
        // An empty curve leaves the tween its default easing.
        if (!flightCurve.Empty()) flight.SetEase(flightCurve);
        flight.OnComplete([group] {
            if (auto* g = group.Get()) g->GetGameObject()->SetActive(false);
        });
        _sequence.Insert(t1 + flightDelay, flight);
        _sequence.InsertCallback(t2, [flashImage = blink, flash, to] {
            // The first flash left the image at alpha 0 and full scale. Without this reset the
            // second fade would run from 0 to 0 and nothing would be seen.
            SetAlpha(flashImage, 1.f);
            if (auto* f = flash.Get(); f && to.Get()) f->SetPosition(to.Get()->Position());
            SetScale(flash, 0.f);
        });
        _sequence.Insert(t2, ScaleTo(runner, flash, blinkEndScale, b));
        _sequence.Insert(t2 + HalfBlinkScaleDuration(), FadeTo(runner, blink, 0.f, blinkFadeDuration));
    }
    // The pause follows the last inserted tween. By default the second flash has faded at 2.7 +
    // 0.15 + 0.3 = 3.15, so the show ends at 3.4; without a target it ends at 1.95 + 0.25 + 0.25 =
    // 2.45.
    _sequence.AppendInterval(endDelayDuration);
    _sequence.OnKill(runOnce);
    // A view destroyed without being taken down calls nothing back into its presenter.
    engine::Handle<LockButtonPresentationWindowView> self = this;
    _sequence.SetLink([self] { return self.Get() != nullptr; });
}

void LockButtonPresentationWindowView::KillSequence() {
    // The member is cleared first, so a finish callback that calls back into this method meets an
    // empty sequence, not the one being killed.
    auto sequence = std::exchange(_sequence, tween::Sequence{});
    sequence.Kill();
}

}  // namespace Meta::LockButton::View
