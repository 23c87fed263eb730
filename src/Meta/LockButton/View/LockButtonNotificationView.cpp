/*
 * Plays one fade-in, stay and fade-out pass on a canvas group. Show sets the flag and builds the
 * sequence from two Fade tweens, and the sequence's kill callback clears the flag. The callbacks
 * keep engine handles instead of raw pointers, so they check that their object still exists before
 * touching it.
 */
#include "Meta/LockButton/View/LockButtonNotificationView.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/TweenRunner.h"

#include <utility>

namespace Meta::LockButton::View {

void LockButtonNotificationView::Show() {
    if (_isShowing) return;
    _isShowing = true;
    GetGameObject()->SetActive(true);
    auto& runner = tween::TweenRunner::Current();
    engine::Handle<LockButtonNotificationView> self = this;
    _sequence = runner.CreateSequence();
    // With the default durations a pass lasts 0.5 + 2 + 0.5 = 3 seconds.
    _sequence.Append(Fade(1.f, FadeDuration));
    _sequence.AppendInterval(StayDuration);
    _sequence.Append(Fade(0.f, FadeDuration));
    // Ended or killed, the note may show again.
    _sequence.OnKill([self] {
        if (auto* view = self.Get()) view->_isShowing = false;
    });
    _sequence.SetLink([self] { return self.Get() != nullptr; });
}

tween::Tween LockButtonNotificationView::Fade(float value, float duration) {
    const auto group = Group;
    return tween::TweenRunner::Current().To<float>([group] { return group.Get() ? group.Get()->Alpha() : 0.f; },
                                                   [group](float a) {
                                                       if (auto* g = group.Get()) g->SetAlpha(a);
                                                   },
                                                   value, duration);
}

void LockButtonNotificationView::SetDescription(const std::string& text) {
    if (auto* label = descriptionText.Get()) label->SetText(text);
}

void LockButtonNotificationView::OnDestroy() {
    // The member is emptied before the kill, so the kill callback runs with no current sequence
    // left on the view.
    auto sequence = std::exchange(_sequence, tween::Sequence{});
    sequence.Kill();
}

}  // namespace Meta::LockButton::View
