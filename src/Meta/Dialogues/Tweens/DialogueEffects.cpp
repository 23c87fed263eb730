/*
 * Turns an effect value into work on one of two targets: a slide moves the rectangle's x and keeps
 * its y, a fade changes the canvas group's alpha. Prepare acts at once, while Show and Hide return
 * a tween for the caller to place in its own sequence. A null target means no change or an empty
 * sequence, so the chain around it can still be built.
 */
#include "Meta/Dialogues/Tweens/DialogueEffects.h"

#include "platform/engine/Handle.h"
#include "platform/engine/Screen.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

#include <stdexcept>
#include <string>

namespace Meta::Dialogues::Tweens {

namespace {

// The enum's number is the factor: a position numbered -1 on a screen 1080 wide gives -1080, and 0
// gives 0. The width is read at each call.
float SideX(CharacterPosition position) {
    return static_cast<float>(static_cast<int>(position)) * static_cast<float>(engine::Screen::Width());
}

// Marked noreturn so that Show and Hide can end on this call without returning a tween.
[[noreturn]] void OutOfRange(DialogueEffect effect) {
    throw std::out_of_range("effect: " + std::to_string(static_cast<int>(effect)));
}

// A slide: the rectangle jumps to `fromX` when the tween starts, then moves to `toX`.
tween::Tween Slide(engine::ui::RectTransform* rect, float fromX, float toX, float duration) {
    engine::Handle<engine::ui::RectTransform> target = rect;
    auto sequence = tween::TweenRunner::Current().CreateSequence();
    if (!rect) return sequence;
    // The jump waits in a callback because the slide may sit late in a longer sequence, and moving
    // the rectangle while building would shift it too early. The handle is checked again, as the
    // object can go in between.
    sequence.AppendCallback([target, fromX] {
        if (auto* r = target.Get()) r->SetAnchoredPosition({fromX, r->AnchoredPosition().y});
    });
    // The y of the end point is read now, while building; the jump reads its y when it runs.
    sequence.Append(engine::ui::UiTweens::AnchorPos(rect, {toX, rect->AnchoredPosition().y}, duration));
    sequence.SetLink([target] { return target.Get() != nullptr; });
    return sequence;
}

tween::Tween FadeTo(engine::ui::CanvasGroup* group, float alpha, float duration) {
    if (!group) return tween::TweenRunner::Current().CreateSequence();
    return engine::ui::UiTweens::Fade(group, alpha, duration);
}

}  // namespace

void DialogueEffects::Prepare(DialogueEffect effect, CharacterPosition position, engine::ui::RectTransform* rect,
                              engine::ui::CanvasGroup* group) {
    switch (effect) {
        case DialogueEffect::SlideInOut:
            if (rect) rect->SetAnchoredPosition({SideX(position), rect->AnchoredPosition().y});
            return;
        case DialogueEffect::FadeInOut:
            if (group) group->SetAlpha(0);
            return;
    }
    OutOfRange(effect);
}

tween::Tween DialogueEffects::Show(DialogueEffect effect, CharacterPosition position, engine::ui::RectTransform* rect,
                                   engine::ui::CanvasGroup* group, float duration) {
    switch (effect) {
        case DialogueEffect::SlideInOut:
            return Slide(rect, -SideX(position), 0, duration);
        case DialogueEffect::FadeInOut:
            return FadeTo(group, 1, duration);
    }
    OutOfRange(effect);
}

tween::Tween DialogueEffects::Hide(DialogueEffect effect, CharacterPosition position, engine::ui::RectTransform* rect,
                                   engine::ui::CanvasGroup* group, float duration) {
    switch (effect) {
        case DialogueEffect::SlideInOut:
            return Slide(rect, 0, SideX(position), duration);
        case DialogueEffect::FadeInOut:
            return FadeTo(group, 0, duration);
    }
    OutOfRange(effect);
}

}  // namespace Meta::Dialogues::Tweens
