/*
 * Runs a button's light stripe as an endlessly looping tween, with Play switching both the
 * stripe's visibility and the tween. The stripe starts hidden, and the remembered state lets
 * callers repeat Play freely.
 */
#include "Meta/Talents/View/ButtonShine.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace Meta::Talents::View {

void ButtonShine::Awake() {
    if (auto* image = stripe.Get()) image->GetGameObject()->SetActive(false);
}

// The tween loops without end, so it must be stopped before its target goes away.
void ButtonShine::OnDestroy() { _tween.Kill(); }

void ButtonShine::Play(bool play) {
    // Without this, a repeated Play(true) would start a second sweep over the running one.
    if (play == _playing) return;
    _playing = play;
    auto* image = stripe.Get();
    if (!image) return;
    image->GetGameObject()->SetActive(play);
    if (play)
        Sweep();
    else
        _tween.Kill();
}

void ButtonShine::Sweep() {
    auto* image = stripe.Get();
    auto* rect = image ? engine::ui::RectTransform::Of(image->GetGameObject()) : nullptr;
    auto* area = rect ? rect->ParentRect() : nullptr;
    if (!area) return;
    // Stays inside the button: from its left edge to its right edge, then waits.
    const float half = (area->Size().x - rect->Size().x) / 2;
    // Only x moves. A 200 wide button with a 40 wide stripe gives a half of 80, so it travels from
    // -80 to 80.
    const float y = rect->AnchoredPosition().y;
    rect->SetAnchoredPosition({-half, y});
    _tween = engine::ui::UiTweens::AnchorPos(rect, {half, y}, sweepSeconds);
    _tween.SetEase(tween::Ease::InOutSine).SetDelay(pauseSeconds).SetLoops(-1, tween::LoopType::Restart);
}

}  // namespace Meta::Talents::View
