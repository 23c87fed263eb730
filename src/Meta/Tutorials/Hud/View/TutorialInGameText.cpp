/*
 * Pulses the alpha of a world text in an endless loop, and fades or destroys the text on request.
 */
#include "Meta/Tutorials/Hud/View/TutorialInGameText.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiTweens.h"

namespace Meta::Tutorials::Hud::View {

void TutorialInGameText::Run() {
    // A second call replaces the loop, so two loops never compete for the alpha.
    _pulsation.Kill();
    auto* message = Message.Get();
    if (!message) return;
    _pulsation = tween::TweenRunner::Current().CreateSequence();
    // With the default fields, alpha falls to 0.5 in 0.25 and returns to 1 in another 0.25.
    _pulsation.Append(engine::ui::UiTweens::Fade(message, MinAlpha, Period * 0.5f))
        .Append(engine::ui::UiTweens::Fade(message, MaxAlpha, Period * 0.5f));
    // The link captures a handle, not this component, so it can outlive both.
    engine::Handle<engine::ui::Text> alive = Message;
    _pulsation.SetLoops(-1).SetLink([alive] { return alive.Get() != nullptr; });
}

void TutorialInGameText::Stop() { _pulsation.Kill(); }

tween::Tween TutorialInGameText::Fade(float alpha, float duration) {
    auto* message = Message.Get();
    return message ? engine::ui::UiTweens::Fade(message, alpha, duration) : tween::Tween{};
}

void TutorialInGameText::Dispose() {
    _pulsation.Kill();
    if (!GetGameObject()->IsDestroying()) engine::Object::Destroy(GetGameObject());
}

}  // namespace Meta::Tutorials::Hud::View
