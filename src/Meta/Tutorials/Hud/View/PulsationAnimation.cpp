/*
 * Plays an endless pulse on an image: a pause, then a swell with a fade to clear. Run builds one
 * looping sequence and Stop kills it and hides the image, with the running flag keeping a second
 * sequence from starting beside the first.
 */
#include "Meta/Tutorials/Hud/View/PulsationAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenRunner.h"

namespace Meta::Tutorials::Hud::View {

void PulsationAnimation::Run() {
    // The tweens capture this copy of the handle and not the component, and check it at every
    // step.
    engine::Handle<engine::ui::Image> image = Pulsation;
    if (_running || !image) return;
    image->SetEnabled(true);
    image->GetTransform()->SetLocalScale({MinScale, MinScale, MinScale});
    _running = true;
    auto& runner = tween::TweenRunner::Current();
    auto scale = runner.Value<float>(MinScale, MaxScale, Duration, [image](float s) {
        if (auto* i = image.Get()) i->GetTransform()->SetLocalScale({s, s, s});
    });
    auto fade = runner.Value<float>(1.f, 0.f, Duration, [image](float a) {
        if (auto* i = image.Get()) {
            engine::Color c = i->GetColor();
            c.a = a;
            i->SetColor(c);
        }
    });
    // The ring swells and fades together after each pause.
    _sequence = runner.CreateSequence();
    // Join plays the fade alongside the swell. With the defaults a round is 0.5 of pause and 0.75
    // of swelling from 0.8 to 1.5, so 1.25 in all.
    _sequence.AppendInterval(Delay).Append(scale).Join(fade);
    _sequence.SetLoops(-1).SetLink([image] { return image.Get() != nullptr; });
}

// The scale is left where the pulse broke off; Run sets it back to MinScale.
void PulsationAnimation::Stop() {
    if (!_running) return;
    _sequence.Kill();
    if (auto* image = Pulsation.Get()) image->SetEnabled(false);
    _running = false;
}

}  // namespace Meta::Tutorials::Hud::View
